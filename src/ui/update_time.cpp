/*
 * Shows the level clock and acts on its turning points. Starting may freeze the player and begin
 * the countdown; each update then reads the clock and shows plain seconds, the intro or the
 * countdown. The player is released on the first frame outside both. When the countdown runs out,
 * the game manager is told and the object destroys itself.
 */
#include "ui/update_time.h"

#include "core/game_manager.h"
#include "engine/audio/audio.h"
#include "engine/ui/text.h"
#include "player/simple_player.h"

namespace Vantor {

void UpdateTime::Describe(Engine::Schema<UpdateTime>& schema) {
  schema.Field("player", &UpdateTime::player)
      .Field("countingDown", &UpdateTime::countingDown)
      .Field("type", &UpdateTime::type)
      .Field("countdownClockStart", &UpdateTime::countdownClockStart, Engine::Positive());
}

void UpdateTime::OnWake() {
  text = Get<Engine::Text>();
  // Kept because Display doubles it afresh; doubling the current size would enlarge the text on
  // each frame.
  normalSize = text->fontSize;
}

void UpdateTime::OnStart() {
  if (player && Game().simplePlayer) Game().simplePlayer->Freeze();
  if (countingDown) Game().clock->StartCountdown(static_cast<float>(countdownClockStart));
}

void UpdateTime::OnUpdate() {
  Clock& clock = *Game().clock;
  if (!clock.Intro() && !clock.Countdown()) {
    if (!std::exchange(introOver, true) && player && Game().simplePlayer) Game().simplePlayer->Unfreeze();
    return Display(clock.Seconds(), false);
  }

  if (clock.Click()) Engine::Audio().Play("Timer Beep");
  // Rounds up, so 2.4 seconds left show as 3, while the countdown below is cut off: 5.9 shows as
  // 5.
  if (clock.Intro()) return Display(static_cast<int>(clock.introTimer) + 1, true);
  if (clock.countdownTimer > 0) return Display(static_cast<int>(clock.countdownTimer), true);
  Game().CountdownComplete(type);
  Object().Destroy();
}

void UpdateTime::Display(int seconds, bool large) {
  text->text = std::to_string(seconds);
  text->fontSize = large ? 2 * normalSize : normalSize;
}

}  // namespace Vantor
