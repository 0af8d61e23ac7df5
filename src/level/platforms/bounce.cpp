/*
 * Bobs a surface on a sine wave about originalY and reacts when the player enters its trigger.
 * That entry also sets _triggered, which starts a surface that waits for a touch, unless it is
 * stopped. OnStart takes the first centre height; Reset and Unstop replace it.
 */
#include "level/platforms/bounce.h"

#include "core/game_manager.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "player/player.h"

namespace Builder {

void Bounce::Describe(Engine::Schema<Bounce>& schema) {
  schema.Field("triggered", &Bounce::triggered)
      .Field("onScreen", &Bounce::onScreen)
      .Field("bounceySurface", &Bounce::bounceySurface)
      .Field("speed", &Bounce::speed)
      .Field("distance", &Bounce::distance)
      .Field("stopped", &Bounce::stopped)
      .Field("sound", &Bounce::sound)
      .Field("down", &Bounce::down)
      .Field("flingDistance", &Bounce::flingDistance)
      .Field("score", &Bounce::score)
      .Operation("Stop", &Bounce::Stop)
      .Operation("Unstop", &Bounce::Unstop)
      .Operation("Reset", &Bounce::Reset);
}

void Bounce::Unstop(Engine::Vec2 position) {
  originalY = position.y;
  stopped = false;
}

void Bounce::OnStart() {
  Base::OnStart();
  Reset();
  if (!triggered) _triggered = true;
}

void Bounce::OnUpdate() {
  const bool bobbing = onScreen ? InView() : !stopped && _triggered;
  // Worked out afresh from the clock, so no error builds up and surfaces of equal speed bob in
  // step; a distance of 6 keeps it within 6 of originalY.
  if (bobbing) Object().SetY(originalY + distance * std::sin(Now() * speed));
}

void Bounce::OnTriggerEnter(Engine::Collider& other) {
  const auto player = Vantor::Game().playerScript;
  if (!player || !other.HasTag(Tags::PLAYER)) return;
  _triggered = true;
  Vantor::Game().currentLevel.AddScore(score);
  // A fling replaces the bounce, and works even with bounceySurface off.
  if (flingDistance > 0) {
    player->Fling(flingDistance, 0);
    Engine::Audio().Play(sound);
  } else if (bounceySurface) {
    down ? player->BounceDown(sound) : player->DoJump(sound);
  }
}

}  // namespace Builder
