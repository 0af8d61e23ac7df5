#include "ui/play_time.h"

#include "core/game_manager.h"
#include "engine/audio/audio.h"
#include "engine/ui/text.h"
#include "player/simple_player.h"

namespace Vantor {

void PlayTime::Describe(Engine::Schema<PlayTime>& schema) {
  schema.Field("countdown", &PlayTime::countdown)
      .Field("downTime", &PlayTime::downTime, Engine::NotNegative())
      .Operation("Begin", &PlayTime::Begin)
      .Operation("Stop", &PlayTime::Stop)
      .Operation("AddTime", &PlayTime::AddTime);
}

void PlayTime::OnWake() {
  Game().timer = this;
  label = Get<Engine::Text>();
}

void PlayTime::Begin() {
  time = Game().CheckpointOffset();
  if (countdown) lastDisplayed = static_cast<int>(downTime);
  running = true;
}

// The label is due to change with the next frame, and the beeps start again from ten seconds.
void PlayTime::AddTime(float seconds) {
  downTime += seconds;
  lastDisplayed += static_cast<int>(seconds) + 1;
  nextClick = FIRST_BEEP;
}

std::string PlayTime::DisplayTime() const {
  // The nudge keeps a time such as 83.07, which a float holds as a little less, from reading 83:06.
  const int hundredths = static_cast<int>(time * 100 + 0.01);
  return fmt::format("{}:{:02}", hundredths / 100, hundredths % 100);
}

// The label changes only as the time passes the number it shows, so a time set back holds it until then.
void PlayTime::OnUpdate() {
  if (!running) return;
  time += DeltaTime();
  if (countdown) return CountDown();
  if (lastDisplayed < static_cast<int>(time)) Display(static_cast<int>(time));
}

void PlayTime::CountDown() {
  downTime -= DeltaTime();
  if (downTime > 0 && downTime <= nextClick) {
    Engine::Audio().Play("Timer Beep");
    nextClick = downTime - 1;
  }
  // The last frame can take the time below zero, which the label never shows.
  if (static_cast<int>(downTime) < lastDisplayed)
    Display(static_cast<int>(std::floor(std::max(downTime, 0.0f))));
  if (downTime > 0) return;
  running = false;
  downTime = 0;
  if (Game().simplePlayer) Game().simplePlayer->Hit();
}

void PlayTime::Display(int seconds) {
  lastDisplayed = seconds;
  if (label) label->text = fmt::format("{:02}", seconds);
}

}  // namespace Vantor
