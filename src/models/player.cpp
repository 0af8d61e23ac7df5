/*
 * Loads, saves and resets the player's progress, and sums up his collection for the menus. The
 * static methods that move the progress group their table writes in one save; the ability
 * preferences lie outside the database and are set separately. The methods on a record write
 * single columns, while its gold items and counts are cached in members and stay as they are until
 * loaded or counted again.
 */
#include "models/player.h"

#include <algorithm>
#include <array>

#include "engine/scene/world.h"
#include "engine/storage/database.h"
#include "engine/storage/preferences.h"
#include "engine/ui/screens.h"
#include "models/abilities.h"
#include "models/achievement.h"
#include "models/host.h"
#include "models/level.h"

namespace Models {
namespace {

// The completed levels that earn player levels 2 to 9.
constexpr std::array PROMOTIONS{4, 12, 15, 20, 25, 31, 34, 42};

// Saves behind the loading screen, then goes to the main menu, which loads the records afresh.
bool SaveAndShowMenu(const std::function<void()>& writes) {
  Engine::Screens().SendEvent("Loading");
  const bool saved = Base::DB().Save(writes);
  Engine::Scenes().LoadScene("MainMenu");
  return saved;
}

// Changes one column of the player's row and, if that was saved, the member that mirrors it.
template <class Value>
void Update(const Player& player, const std::string& column, Value& member, const Value& value) {
  // A placeholder cannot stand for a column, so the name is joined into the text and must be a
  // constant from the code; the value is bound.
  if (Base::DB().Save({"UPDATE players SET " + column + " = ? WHERE id = ?", {value, player.id}}))
    member = value;
}

}  // namespace

void Player::Describe(Engine::Columns<Player>& columns) {
  columns.Add("id", &Player::id)
      .Add("current_level_id", &Player::current_level_id)
      .Add("current_level_number", &Player::current_level_number)
      .Add("tokens", &Player::tokens)
      .Add("continues", &Player::continues)
      .Add("tutorial_status", &Player::tutorial_status)
      .Add("top_completed_level_number", &Player::top_completed_level_number)
      .Add("next_screen", &Player::next_screen)
      .Add("player_level", &Player::player_level);
}

Player Player::Load() { return DB().QueryOne<Player>({LOAD}); }

bool Player::SkipLevel(int number) {
  return DB().Save([&] {
    DB().Execute({"UPDATE players SET top_completed_level_number = ?", {number}});
    DB().Execute({"UPDATE levels SET status = ? WHERE number = ?", {Status::SKIPPED, number}});
  });
}

bool Player::UnlockAllLevels() {
  const bool saved = SaveAndShowMenu([] {
    DB().Execute({"UPDATE players SET top_completed_level_number = ?", {LAST_LEVEL}});
    DB().Execute({"UPDATE levels SET status = ? WHERE status = ?", {Status::UNLOCKED, Status::LOCKED}});
  });
  // The preferences are no part of the save, so they are left alone unless it succeeded.
  if (!saved) return false;
  for (const Ability& ability : ABILITIES) Engine::Prefs().SetInt(ability.earnedKey, 1);
  return true;
}

// Each level's bests, wins and tries outlive a reset, and so do the continues.
bool Player::ClearProgress() {
  return SaveAndShowMenu([] {
    DB().Execute({"UPDATE achievements SET award_count = ?, awarded_on = ?, viewed = ?", {0, nullptr, 0}});
    DB().Execute({"UPDATE culture_items SET amount = ?, gold_number = ?, pick_up_time = ?", {0, 0, nullptr}});
    DB().Execute(
        {"UPDATE levels SET status = ?, plays = ?, started_on = ?, updated_at = ?, gold_collected = ?,"
         " gold_cassettes_collected = ?, gold_cartridges_collected = ?, gold_vhs_tapes_collected = ? ",
         {Status::LOCKED, 0, 0, 0, 0, 0, 0, 0}});
    DB().Execute({"UPDATE levels SET gold_remaining = gold_total"});
    // Has to follow the statement that locks every level, or the first level would end up locked
    // too.
    DB().Execute({"UPDATE levels SET status = ? WHERE number = ?", {Status::UNLOCKED, 1}});
    DB().Execute(
        {"UPDATE players SET tutorial_status = ?, player_level = ?, top_completed_level_number = ?,"
         " next_screen = ?, current_level_id = ?, current_level_number = ?, tokens = ?",
         {"new", 1, 0, static_cast<int>(NextScreen::MainMenu), 1, 1, 0}});
    DB().Execute({"DELETE FROM level_progresses"});
  });
}

// With number 5 and a top level of 2, levels 1 to 4 become completed, a locked level 5 is unlocked
// and the top level becomes 4. A top level of 9 would stay 9 through MAX.
bool Player::ReachLevel(int number) {
  const Level level = Level::Load(number);
  const bool saved = DB().Save([&] {
    // Loaded afresh and before the update below, which raises the top level and would make this
    // test false.
    if (Load().top_completed_level_number < number - 1) Achievement::SetPlayerLevelsAchieved(number - 1);
    DB().Execute({"UPDATE levels SET status = ? WHERE number < ?", {Status::COMPLETED, number}});
    if (level.Locked())
      DB().Execute({"UPDATE levels SET status = ? WHERE id = ?", {Status::UNLOCKED, level.id}});
    DB().Execute(
        {"UPDATE players SET top_completed_level_number = MAX(top_completed_level_number, ?),"
         " current_level_id = ?, current_level_number = ?",
         {number - 1, level.id, number}});
  });
  for (const Ability& ability : ABILITIES) {
    // The level that teaches a move grants it itself.
    for (const char* key : {ability.earnedKey, ability.firstUseKey})
      Engine::Prefs().SetInt(key, ability.level < number);
  }
  return saved;
}

// Only grants: a move from a later level is skipped and keeps its preferences, where ReachLevel
// would write 0. The top completed level itself counts as done.
void Player::RegainAbilities(int topCompletedLevel) {
  for (const Ability& ability : ABILITIES) {
    if (ability.level > topCompletedLevel) continue;
    for (const char* key : {ability.earnedKey, ability.firstUseKey}) Engine::Prefs().SetInt(key, 1);
  }
}

// One more than the number of promotions reached, which needs the list in ascending order. Level 3
// gives 1, level 4 gives 2, level 14 gives 3 and anything from 42 on gives 9.
int Player::PlayerLevelAt(int topCompletedLevel) {
  return 1 + static_cast<int>(std::ranges::upper_bound(PROMOTIONS, topCompletedLevel) - PROMOTIONS.begin());
}

// When no level follows, SavePlayerProgress stores 0 as the current number, which this turns into
// LAST_LEVEL like any other number out of range.
int Player::CurrentLevelNumber() const {
  return current_level_number >= 1 && current_level_number <= LAST_LEVEL ? current_level_number : LAST_LEVEL;
}

// END_LEVELS has to ascend and run parallel to YEARS: the number of end levels reached is the
// number of years taken from the front. Reaching a year's end level exactly is enough.
std::vector<std::string> Player::YearsCompleted() const {
  const auto count = std::ranges::upper_bound(END_LEVELS, top_completed_level_number) - END_LEVELS.begin();
  return {YEARS.begin(), YEARS.begin() + count};
}

void Player::Initialize() {
  // An empty collection counts as loaded too, since the optional then holds an empty list.
  if (!items) LoadItems();
}

void Player::LoadItems() {
  items = CultureItem::PlayerGoldItems();
  itemsByYear.clear();
  // Each year gets an entry even without items; at() below throws for a year that has none.
  for (const std::string_view year : YEARS) itemsByYear.try_emplace(std::string(year));
  const std::vector<CultureItem>& justTaken = Host::Current().GoldItemsCollected();
  for (const CultureItem& item : *items) {
    if (std::ranges::find(justTaken, item.funny_title, &CultureItem::funny_title) == justTaken.end()) {
      itemsByYear.at(item.year).push_back(item);
    }
  }
}

void Player::UpdateItemCounts() {
  for (const std::string_view year : YEARS) UpdateItemCounts(std::string(year));
}

// Counts rows, not copies: an item with an amount of 3 adds 1.
void Player::UpdateItemCounts(const std::string& year) {
  const auto collected = [&](CultureItem::Formats format) {
    return DB()
        .QueryFirst<RecordCount>(
            {"SELECT count(*) Count FROM culture_items WHERE format = ? AND year = ? AND amount > 0",
             {static_cast<int>(format), year}})
        .value_or(RecordCount())
        .Count;
  };
  vhsCounts[year] = collected(CultureItem::Formats::VHS);
  cassetteCounts[year] = collected(CultureItem::Formats::Cassette);
  cartridgeCounts[year] = collected(CultureItem::Formats::Cartridge);
}

bool Player::HasOneOfEachItem(const std::string& year) const {
  // at() throws for a year that UpdateItemCounts has not counted yet.
  return vhsCounts.at(year) > 0 && cassetteCounts.at(year) > 0 && cartridgeCounts.at(year) > 0;
}

void Player::SetNextScreen(NextScreen screen) const {
  DB().Save({"UPDATE players SET next_screen = ? WHERE id = ?", {static_cast<int>(screen), id}});
}

void Player::SetNextScreenToMainMenu(const std::string& year) const {
  const auto found = std::ranges::find(YEARS, year);
  if (found == YEARS.end()) return;
  // The menu screens must keep the order of YEARS: the third year has index 2 and gives 0 + 2,
  // which is MainMenu82.
  SetNextScreen(static_cast<NextScreen>(static_cast<int>(NextScreen::MainMenu80) + (found - YEARS.begin())));
}

// The new total starts from the member, not the row, so a record that is out of date would
// overwrite a newer balance.
void Player::UpdateTokens(int acquired) { Update(*this, "tokens", tokens, tokens + acquired); }

void Player::UpdateTutorialStatus(const std::string& status) {
  Update(*this, "tutorial_status", tutorial_status, status);
}

void Player::AddContinue() { Update(*this, "continues", continues, continues + 1); }

void Player::RemoveContinue() { Update(*this, "continues", continues, continues - 1); }

}  // namespace Models
