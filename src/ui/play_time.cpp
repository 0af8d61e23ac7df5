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
  if (countdown) Display(static_cast<int>(downTime));
}

void PlayTime::Begin() {
  time = Game().CheckpointOffset();
  running = true;
}

void PlayTime::AddTime(float seconds) {
  downTime += seconds;
  nextClick = FIRST_BEEP;
}

std::string PlayTime::DisplayTime() const {
  // The nudge keeps a time such as 83.07, which a float holds as a little less, from reading 83:06.
  const int hundredths = static_cast<int>(time * 100 + 0.01);
  return fmt::format("{}:{:02}", hundredths / 100, hundredths % 100);
}

void PlayTime::OnUpdate() {
  if (!running) return;
  time += DeltaTime();
  countdown ? CountDown() : Display(static_cast<int>(time));
}

void PlayTime::CountDown() {
  downTime = std::max(downTime - DeltaTime(), 0.0f);
  Display(static_cast<int>(downTime));
  if (downTime == 0) {
    running = false;
    if (Game().simplePlayer) Game().simplePlayer->Hit();
  } else if (downTime <= nextClick) {
    Engine::Audio().Play("Timer Beep");
    nextClick = downTime - 1;
  }
}

void PlayTime::Display(int seconds) {
  if (label && std::exchange(lastDisplayed, seconds) != seconds) label->text = fmt::format("{:02}", seconds);
}

}  // namespace Vantor
