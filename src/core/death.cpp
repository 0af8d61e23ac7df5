// The game manager's part in losing a level: death, continue and skip.

#include "core/clock.h"
#include "core/continue.h"
#include "core/game_manager.h"
#include "engine/storage/preferences.h"
#include "engine/ui/screens.h"
#include "player/player.h"

namespace Vantor {
namespace {

// So many deaths reload the level without asking.
constexpr int FREE_RETRIES = 2;
constexpr float CONTINUE_SECONDS = 10;

constexpr const char* SKIPS_AVAILABLE = "total_skips_available";
constexpr const char* SKIPS_USED = "total_skips_used";
constexpr int DEFAULT_SKIPS = 3;

}  // namespace

void GameManager::KillPlayer(bool canContinue, bool overrideInvincibility) {
  if (simplePlayer) simplePlayer->Kill(canContinue, overrideInvincibility);
}

// A kill by the clock overrides invincibility just when a Player is registered; with a
// SimplePlayer alone the second argument is false.
void GameManager::CountdownComplete(CountdownTypes type) {
  // Spare lives and shields do not save the runner from the clock.
  if (type == CountdownTypes::GameTimeExpired) KillPlayer(true, static_cast<bool>(playerScript));
}

void GameManager::ContinuePanel() {
  if (isContinuing) return;
  // The count goes up before the test, so deaths 1 and 2 reload the scene and death 3 is the first
  // to reach the panel. A call while isContinuing is set returns earlier and is not counted.
  if (++deathCount <= FREE_RETRIES) {
    ShowLoadingNow();
    if (playerScript) playerScript->ReallyKill();
    Engine::Screens().SendEvent(Events::GOTO_CURRENT_SCENE);
    return;
  }

  HideAbilityPanel();
  // The panel gets 11 seconds and the countdown 10, so the countdown runs out while the panel is
  // still up. On false, currentPanel need not be this panel and must not be touched.
  if (!ShowPanel(Panels::CONTINUE, CONTINUE_SECONDS + 1)) return;
  if (const auto countdown = currentPanel->GetInChildren<Countdown>()) countdown->Restart(CONTINUE_SECONDS);
  if (const auto content = currentPanel->Find("Totally")) content->SetActive(true);
}

void GameManager::Die() { Engine::Screens().SendEvent(Events::END_POWER_UP); }

void GameManager::EndGame() {
  LeaveLevel();
  ResetCheckpoint();
  if (IsMainMenu() && !isContinuing) LoadMenu();
}

void GameManager::LoadMenu() { Engine::Screens().SendEvent(Events::GOTO_MAIN_MENU); }

// With nothing stored as available the total is 3, so two used skips leave 1.
int GameManager::SkipsLeft() {
  return Engine::Prefs().GetInt(SKIPS_AVAILABLE, DEFAULT_SKIPS) - Engine::Prefs().GetInt(SKIPS_USED);
}

bool GameManager::HasSkip() { return SkipsLeft() > 0 && currentLevel.number < Models::LAST_LEVEL; }

bool GameManager::SkipLevel() {
  if (currentLevel.number >= Models::LAST_LEVEL || !Models::Player::SkipLevel(currentLevel.number))
    return false;
  // Counted after the record has accepted the skip, so a refused one costs nothing.
  Engine::Prefs().SetInt(SKIPS_USED, Engine::Prefs().GetInt(SKIPS_USED) + 1);
  return true;
}

}  // namespace Vantor
