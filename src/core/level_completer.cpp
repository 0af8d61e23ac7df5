/*
 * Fills the panel shown after a finished level and carries out what its buttons ask. Begin looks
 * up the labels, UpdateTotals then writes the run into them and reveals any records, and the
 * button operations lead on by a screen event, a closing scene or the main menu. Marks in the
 * preferences decide between an ending and the menu. The way to the menu raises the loading screen
 * first and loads after a short wait.
 */
#include "core/level_completer.h"

#include <algorithm>

#include "core/game_manager.h"
#include "engine/audio/audio.h"
#include "engine/scene/set_shown.h"
#include "engine/storage/preferences.h"
#include "engine/ui/screens.h"
#include "engine/ui/text.h"
#include "models/year.h"
#include "ui/play_time.h"
#include "ui/profile/all_achievements.h"

namespace Vantor {
namespace {

// Long enough for the loading screen to be seen.
constexpr float HAND_OVER_SECONDS = 0.1f;
// Turns a full year into the short one that ShowEndOfWorld takes: 1984 - 1900 = 84.
constexpr int CENTURY = 1900;

void Write(Engine::Ref<Engine::Text> label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

// Each world-end operation is ShowWorldEnd with its year fixed as the template argument. Naming
// them here also instantiates the template in the file that holds its body.
void LevelCompleter::Describe(Engine::Schema<LevelCompleter>& schema) {
  schema.Field("revealThis", &LevelCompleter::revealThis)
      .Field("objectsToHide", &LevelCompleter::objectsToHide)
      .Field("achievements", &LevelCompleter::achievements)
      .Field("fastestTime", &LevelCompleter::fastestTime)
      .Field("highestScore", &LevelCompleter::highestScore)
      .Operation("UpdateTotalsNow", &LevelCompleter::UpdateTotalsNow)
      .Operation("KickstartMainMenu", &LevelCompleter::KickstartMainMenu)
      .Operation("ShowEndOfWorld", &LevelCompleter::ShowEndOfWorld)
      .Operation("NextLevel", &LevelCompleter::NextLevel)
      .Operation("GotoDiscography", &LevelCompleter::GotoDiscography)
      .Operation("Show1980WorldEnd", &LevelCompleter::ShowWorldEnd<80>)
      .Operation("Show1981WorldEnd", &LevelCompleter::ShowWorldEnd<81>)
      .Operation("Show1982WorldEnd", &LevelCompleter::ShowWorldEnd<82>)
      .Operation("Show1983WorldEnd", &LevelCompleter::ShowWorldEnd<83>)
      .Operation("Show1984WorldEnd", &LevelCompleter::ShowWorldEnd<84>)
      .Operation("Show1981MiniGame", &LevelCompleter::ShowInventory)
      .Operation("ShowInventory", &LevelCompleter::ShowInventory)
      .Operation("NextFromMiniGame", &LevelCompleter::NextFromMiniGame)
      .Operation("ShowAndHide", &LevelCompleter::ShowAndHide);
}

// Has to run before UpdateTotals: until then the labels are null and Write skips them. If two
// labels share a name, the first one found is used.
void LevelCompleter::Begin() {
  const auto labels = Object().GetAllInChildren<Engine::Text>();
  const auto named = [&](std::string_view name) {
    const auto found = std::ranges::find_if(labels, [&](const auto& label) { return label->Name() == name; });
    return found == labels.end() ? nullptr : *found;
  };
  levelName = named("Level Name");
  levelNameToo = named("Level Name Too");
  score = named("Score");
  items = named("Items");
  gold = named("Gold Count");
}

void LevelCompleter::UpdateTotals(const Models::Level& level, bool saved) {
  currentLevel = level;
  itemCount = level.itemCount;
  Write(levelName, level.name);
  Write(levelNameToo, level.name);
  UpdateTotalsNow();
  if (!level.Minigame()) {
    // A count above the total is capped, so 12 of 10 reads 10/10. A minigame leaves this label as
    // it is.
    Write(gold, fmt::format("{}/{}", std::min(level.gold_collected, level.gold_total), level.gold_total));
  }
  Engine::SetShown(revealThis, true);
  if (!saved) return;

  // A tie counts as a record, and so does a first run against a high score of 0.
  if (level.score >= level.high_score) Engine::SetShown(highestScore, true);
  if (IsBestTime(level)) Engine::SetShown(fastestTime, true);
  if (achievements) achievements->Get<Discography::AllAchievements>()->SetAchievements();
}

void LevelCompleter::UpdateTotalsNow() {
  Write(score, std::to_string(currentLevel.score));
  Write(items, std::to_string(itemCount));
}

bool LevelCompleter::IsBestTime(const Models::Level& level) const {
  // 0 means that no time is recorded yet, so the run counts as the best. Against a best of 60, a
  // run of 55 wins in a normal level and one of 65 in a minigame.
  if (level.fastest_time == 0) return true;
  const float time = Game().timer ? Game().timer->ToFloat() : 0;
  // In a minigame the longest run is the best.
  return level.Minigame() ? time >= level.fastest_time : time <= level.fastest_time;
}

void LevelCompleter::NextLevel() { Engine::Screens().SendEvent(Events::GOTO_NEXT_LEVEL); }

void LevelCompleter::GotoDiscography() {
  Engine::Audio().Play("Open");
  Engine::Screens().SendEvent(Events::DISCOGRAPHY);
}

template <int SHORT_YEAR>
void LevelCompleter::ShowWorldEnd() {
  if (Engine::Prefs().GetInt(Prefs::SeenEndOfWorld(SHORT_YEAR)) == 1) return ShowInventory();
  ShowEndOfWorld(SHORT_YEAR);
}

void LevelCompleter::ShowInventory() {
  const std::string& year = Game().currentLevel.year;
  // CompletedYear is asked first, so a solid gold year is marked in the save even when its ending
  // has been seen. The seen mark is written before the ending loads, so the next press goes to the
  // menu.
  if (CompletedYear(year) && !Engine::Prefs().Has(Prefs::SeenWinning(year))) {
    Engine::Prefs().SetInt(Prefs::SeenWinning(year), 1);
    ShowEndOfWorld(std::stoi(year) - CENTURY);
  } else {
    KickstartMainMenu();
  }
}

bool LevelCompleter::CompletedYear(const std::string& year) {
  if (!Models::Level::SolidGold(year)) return false;
  Models::Year::SetSolidGoldFor(year);
  return Engine::Prefs().GetInt(Prefs::SeenWinning(year)) != 1;
}

// The first visit leads to the level after the year's last one. Later visits go to the menu, with
// the next year handed to the player's record.
void LevelCompleter::NextFromMiniGame(int year) {
  const std::string visited = Prefs::Visited(std::to_string(year));
  if (Engine::Prefs().Has(visited)) {
    Game().currentPlayer.SetNextScreenToMainMenu(std::to_string(year + 1));
    KickstartMainMenu();
    return;
  }

  Engine::Prefs().SetInt(visited, 1);
  // A year that is not in the list gives an index equal to YEARS.size(), and the test below then
  // keeps END_LEVELS from being read past its end.
  const size_t world = std::ranges::find(Models::YEARS, std::to_string(year)) - Models::YEARS.begin();
  if (world < Models::YEARS.size())
    Engine::Screens().SendEvent(Events::GotoScene(Models::END_LEVELS[world] + 1));
}

// Neither way out adds the run's tokens to the player's: the completion has saved them already.
void LevelCompleter::ShowEndOfWorld(int shortYear) {
  Game().LeaveLevel();
  // The year reaches the next scene through the preferences, so it is stored before the load.
  Engine::Prefs().SetInt(Prefs::END_OF_WORLD, shortYear);
  Engine::Scenes().LoadScene(Scenes::END_OF_WORLD);
  HideParent();
}

void LevelCompleter::KickstartMainMenu() {
  Engine::SetShown(objectsToHide, false);
  Game().ShowLoadingNow();
  Engine::Audio().Play("Movement");
  Run(ShowInventoryShortly());
}

Engine::Routine LevelCompleter::ShowInventoryShortly() {
  co_await Engine::Seconds(HAND_OVER_SECONDS);
  // Tested after the wait, so the menu is not loaded again if it has become the current scene
  // meanwhile.
  if (!GameManager::IsMainMenu()) Game().LoadMainMenu();
}

Engine::Routine LevelCompleter::ShowAndHide() {
  Game().ShowLoadingNow();
  co_await Engine::Seconds(HAND_OVER_SECONDS);
  HideParent();
}

void LevelCompleter::HideParent() {
  // Deactivates the parent rather than this object; without a parent nothing is hidden.
  if (const auto parent = Object().Parent()) parent->SetActive(false);
}

}  // namespace Vantor
