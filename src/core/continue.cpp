/*
 * Drives the panel shown after a death and the count that runs on it. The buttons either reload
 * the level, skip it or give up, and each way passes through Leave, which blanks the panel and
 * ends the run. When the count reaches 0 it presses No by itself.
 */
#include "core/continue.h"

#include "core/game_manager.h"
#include "engine/audio/audio.h"
#include "engine/ui/image.h"
#include "engine/ui/screens.h"
#include "engine/ui/text.h"
#include "player/player.h"

namespace Vantor {

void Continue::Describe(Engine::Schema<Continue>& schema) {
  schema.Field("hasTitle", &Continue::hasTitle)
      .Field("skip", &Continue::skip)
      .Operation("Yes", &Continue::Yes)
      .Operation("Retry", &Continue::Retry)
      .Operation("No", &Continue::No)
      .Operation("Skip", &Continue::Skip);
}

void Continue::OnStart() {
  player = Game().playerScript;
  countdown = Object().GetInChildren<Countdown>();
  if (!skip || !Game().currentLevel.Skipable()) return;
  skip->SetActive(true);
  // The child's name is the number itself, so 2 skips left switch on the child "2"; a number
  // without a child shows nothing.
  if (const auto number = skip->Find(std::to_string(GameManager::SkipsLeft()))) number->SetActive(true);
}

void Continue::OnEnable() {
  if (!hasTitle) return;
  if (!title) {
    const auto child = Object().Find("Continue");
    title = child ? child->Get<Engine::Text>() : nullptr;
  }
  if (title) title->SetText("CONTINUE?");
}

void Continue::Yes() {
  // Clearing the death count is all that sets this apart from Retry.
  Game().deathCount = 0;
  Retry();
}

void Continue::Retry() {
  // Set before Leave, so the flag already stands when ReallyKill runs.
  Game().isContinuing = true;
  Leave();
  Engine::Screens().SendEvent(Events::GOTO_CURRENT_SCENE);
}

void Continue::No() {
  Leave();
  Engine::Screens().SendEvent(Events::HIDE_PAUSE_MENU);
  Engine::Audio().Play("Spawn");
  if (const auto panel = Object().Parent()) panel->SetActive(false);
}

void Continue::Skip() {
  // SkipLevel is not called without a skip in hand, and if it fails the panel stays as it was.
  if (!Game().HasSkip() || !Game().SkipLevel()) return;
  Engine::Audio().Play("Collect Continue");
  Leave();
  Engine::Screens().SendEvent(Events::GotoScene(Game().GetNextLevel()));
}

void Continue::Leave() {
  HideStuff();
  Game().ShowLoadingNow();
  // OnStart may have run before there was a player, so he is looked up again.
  if (!player) player = Game().playerScript;
  if (player) player->ReallyKill();
}

void Continue::HideStuff() {
  // Switching off the count's object also ends its updates, so it does not call No again.
  if (countdown) countdown->Object().SetActive(false);
  for (const auto& image : Object().GetAllInChildren<Engine::Image>()) image->SetEnabled(false);
  for (const auto& text : Object().GetAllInChildren<Engine::Text>()) text->SetEnabled(false);
}

void Countdown::Describe(Engine::Schema<Countdown>& schema) {
  schema.Field("timer", &Countdown::timer)
      .Field("continuePanel", &Countdown::continuePanel)
      .Rule("continuePanel must be set",
            [](const Countdown& self) { return static_cast<bool>(self.continuePanel); });
}

void Countdown::OnStart() {
  nextClick = timer;
  con = continuePanel->Get<Continue>();
  text = Get<Engine::Text>();
}

void Countdown::Restart(float seconds) {
  timer = nextClick = seconds;
  Show(seconds);
}

// From 10, the first update beeps, lowers nextClick to 9 and shows 9 + 1 = 10. At 9 or less it
// shows 9, and so on down to 0.
void Countdown::OnUpdate() {
  if (timer <= nextClick) {
    Engine::Audio().Play("Timer Beep");
    --nextClick;
    Show(std::trunc(nextClick) + 1);
  }
  // Tested before the time is taken off, so the frame that gives up has already beeped and shown
  // 0.
  if (timer <= 0 && con) con->No();
  timer -= DeltaTime() * factor;
}

void Countdown::Show(float seconds) {
  if (text) text->SetText(std::to_string(static_cast<int>(seconds)));
}

}  // namespace Vantor
