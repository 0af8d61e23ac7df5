/*
 * Changes the pace of the game by setting the engine's time scale and the level clock's factor,
 * and with them the camera's speed or the music. Normal, Slow, Fast and Reverse record their mode;
 * the stops go through SetFactors alone and leave that record, which Resume reads to pick the mode
 * to enter. SetFactors and Frozen use the clock beside the keeper, so it must have been fetched by
 * then.
 */
#include "core/time_keeper.h"

#include "controller/follow_camera.h"
#include "core/clock.h"
#include "core/game_manager.h"
#include "engine/audio/audio.h"
#include "engine/scene/world.h"

namespace Vantor {

void TimeKeeper::Describe(Engine::Schema<TimeKeeper>& schema) {
  schema.Operation("Normal", &TimeKeeper::Normal)
      .Operation("Slow", &TimeKeeper::Slow)
      .Operation("Fast", &TimeKeeper::Fast)
      .Operation("Reverse", &TimeKeeper::Reverse)
      .Operation("Pause", &TimeKeeper::Pause)
      .Operation("Freeze", &TimeKeeper::Freeze)
      .Operation("AlmostFreeze", &TimeKeeper::AlmostFreeze)
      .Operation("Resume", &TimeKeeper::Resume);
}

// A weak handle, so a keeper unloaded with its scene, or with a whole world, counts as not found.
Engine::Ref<TimeKeeper> TimeKeeper::_instance;

TimeKeeper& TimeKeeper::Instance() {
  if (!_instance) _instance = Engine::Scenes().FindFirst<TimeKeeper>();
  return *_instance;
}

void TimeKeeper::OnWake() { c = Get<Clock>(); }

void TimeKeeper::SetFactors(float timeScale, float clockFactor) {
  Engine::Time().SetScale(timeScale);
  c->factor = clockFactor;
}

// It may come before the keeper has woken, as a scene loads.
void TimeKeeper::Normal() {
  if (!c) c = Get<Clock>();
  SetMode(Timescales::Normal, 1, 1);
}

void TimeKeeper::Slow() { SetMode(Timescales::Slow, 0.5f, 2); }

void TimeKeeper::Fast() { SetMode(Timescales::Fast, 1.5f, 1); }

void TimeKeeper::SetMode(Timescales mode, float scale, float cameraSpeed) {
  timescale = mode;
  SetFactors(scale, 1);
  if (Game().kzCam) Game().kzCam->speedMultiplier = cameraSpeed;
}

// Leaves the time scale as it was: only the clock's factor and the pitch turn negative.
void TimeKeeper::Reverse() {
  timescale = Timescales::Reverse;
  c->factor = -1;
  Game().CurrentPlaylist().SetPitch(-1);
}

void TimeKeeper::Pause() {
  Freeze();
  Game().CurrentPlaylist().Pause();
}

void TimeKeeper::Freeze() { SetFactors(0, 0); }

void TimeKeeper::AlmostFreeze() { SetFactors(freezeFactor, freezeFactor); }

void TimeKeeper::Resume(bool restartMusic) {
  if (restartMusic) {
    Game().PlayMusic();
  } else {
    Game().CurrentPlaylist().Resume();
  }

  // Entering the mode again sets both factors anew, which ends the stop; a reversed game resumes
  // as Normal.
  switch (timescale) {
    case Timescales::Slow:
      return Slow();
    case Timescales::Fast:
      return Fast();
    case Timescales::Normal:
    case Timescales::Reverse:
      return Normal();
  }
}

bool TimeKeeper::Frozen() const {
  // An exact comparison serves here, since AlmostFreeze stores this very constant.
  const float factor = c->factor;
  return factor == 0 || factor == freezeFactor;
}

}  // namespace Vantor
