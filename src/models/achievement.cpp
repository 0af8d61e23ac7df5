/*
 * Reads achievements from the database, decides which ones a completed run has earned, and records
 * the awards. Check drives this: it takes the unviewed rows, whose rule columns WithRules turns
 * into enums, and asks Match about each one. Match settles the item-list and special rules itself
 * and hands the others to a Tally, which counts over the run, a year or the whole collection. An
 * award raises award_count and sets viewed, which takes the row out of later checks until
 * something clears viewed again.
 */
#include "models/achievement.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/storage/database.h"
#include "models/level.h"
#include "models/player.h"

namespace Models {
namespace {

using Formats = CultureItem::Formats;
using Timeframes = Achievement::Timeframes;

// The rest stay unviewed, for a later run to earn.
constexpr std::size_t MOST_AWARDS_AT_ONCE = 7;

// Check and Add both bind to this by position: count, date, viewed, id.
constexpr const char* SET_AWARD =
    "UPDATE achievements SET award_count = ?, awarded_on = ?, viewed = ? WHERE id = ?";

// Answers a rule's questions for its timeframe: the run just completed, one year's collection or the whole
// one.
struct Tally {
  // Nothing for a format that runs do not count.
  std::optional<int> Collected(Formats format) const {
    // Year and game counts are queried from the collection; only a level rule uses the numbers
    // handed in for the run.
    if (rule.timeframe == Timeframes::Year)
      return CultureItem::TotalCollectedForYear(rule.match_year, format);
    if (rule.timeframe == Timeframes::Game) return CultureItem::TotalCollected(format);
    switch (format) {
      case Formats::All:
        return total;
      case Formats::VHS:
        return vhs;
      case Formats::Cassette:
        return cassette;
      case Formats::Cartridge:
        return cartridge;
      default:
        return std::nullopt;
    }
  }

  // An empty optional compares false here and in HasAtLeast, so a format that runs do not count
  // fails even when match_count is 0.
  bool HasExactly(Formats format) const { return Collected(format) == rule.match_count; }
  bool HasAtLeast(Formats format) const { return Collected(format) >= rule.match_count; }

  // A level rule never passes, since what remains is only known for a year or the whole game.
  bool HasAll(Formats format) const {
    if (rule.timeframe == Timeframes::Year) return CultureItem::TotalRemaining(rule.match_year, format) == 0;
    return rule.timeframe == Timeframes::Game && CultureItem::TotalRemaining(format) == 0;
  }

  bool IsSolidGold() const {
    if (rule.timeframe == Timeframes::Level) return Level::SolidGold(levelNumber);
    if (rule.timeframe == Timeframes::Year) return Level::SolidGold(rule.match_year);
    // Reached for the game timeframe only, because Meets has already turned away values outside
    // the range; every year must then be solid gold.
    return std::ranges::all_of(YEARS,
                               [](std::string_view year) { return Level::SolidGold(std::string(year)); });
  }

  bool Meets() const {
    using enum Achievement::Types;
    // The timeframe is cast from a database column unchecked, so a stray number is stopped here.
    // The test relies on Level being the lowest of the three and Game the highest.
    if (rule.timeframe < Timeframes::Level || rule.timeframe > Timeframes::Game) return false;
    // A format count rule that names no format is refused, not treated as a total.
    const bool namesFormat = rule.format != Formats::All;
    switch (rule.type) {
      case TotalCountExact:
        return HasExactly(Formats::All);
      case TotalCount:
        return HasAtLeast(Formats::All);
      case FormatCountExact:
        return namesFormat && HasExactly(rule.format);
      case FormatCount:
        return namesFormat && HasAtLeast(rule.format);
      case SolidGold:
        return IsSolidGold();
      case AllItemsFormat:
        return HasAll(rule.format);
      case AllItemsTotal:
        return HasAll(Formats::All);
      case NofEachFormat:
        // match_count applies to each format separately: with 2, a run of 2, 2 and 1 fails
        // although it holds five items.
        return HasAtLeast(Formats::VHS) && HasAtLeast(Formats::Cassette) && HasAtLeast(Formats::Cartridge);
      default:
        return false;
    }
  }

  // Held by reference, so a Tally must not outlive its achievement; Match uses one only within a
  // single expression.
  const Achievement& rule;
  int levelNumber;
  int total;
  int vhs;
  int cassette;
  int cartridge;
};

}  // namespace

void Achievement::Describe(Engine::Columns<Achievement>& columns) {
  columns.Add("id", &Achievement::id)
      .Add("name", &Achievement::name)
      .Add("sort_name", &Achievement::sort_name)
      .Add("prefab", &Achievement::prefab)
      .Add("message", &Achievement::message)
      .Add("description", &Achievement::description)
      .Add("match_type", &Achievement::match_type)
      .Add("match_timeframe", &Achievement::match_timeframe)
      .Add("match_format", &Achievement::match_format)
      .Add("matches_allowed", &Achievement::matches_allowed)
      .Add("match_count", &Achievement::match_count)
      .Add("match_year", &Achievement::match_year)
      .Add("award_count", &Achievement::award_count)
      .Add("awarded_on", &Achievement::awarded_on)
      .Add("viewed", &Achievement::viewed)
      .Add("android_name", &Achievement::android_name)
      .Add("faux_count", &Achievement::faux_count)
      .Add("faux_name_list", &Achievement::faux_name_list);
}

// Unlike the list queries, the single lookups skip WithRules, so type, timeframe and format are
// not derived from their columns.
Achievement Achievement::Find(const std::string& name) {
  return DB().QueryOne<Achievement>({"SELECT * FROM achievements WHERE name = ?", {name}});
}

Achievement Achievement::FindBySortName(const std::string& sortName) {
  return DB().QueryOne<Achievement>({"SELECT * FROM achievements WHERE sort_name = ?", {sortName}});
}

std::vector<Achievement> Achievement::Unviewed() {
  return WithRules(
      DB().Query<Achievement>({"SELECT * FROM achievements WHERE viewed = ? ORDER BY id ASC", {0}}));
}

std::vector<Achievement> Achievement::Awarded() {
  return WithRules(DB().Query<Achievement>({"SELECT * FROM achievements WHERE award_count > ?", {0}}));
}

std::vector<Achievement> Achievement::Awarded(int offset, int limit) {
  return WithRules(DB().Query<Achievement>(
      {"SELECT * FROM achievements WHERE award_count > ? ORDER BY sort_name ASC LIMIT ? OFFSET ?",
       {0, limit, offset}}));
}

std::vector<Achievement> Achievement::WithRules(std::vector<Achievement> achievements) {
  for (Achievement& achievement : achievements) {
    achievement.type = static_cast<Types>(achievement.match_type);
    achievement.timeframe = static_cast<Timeframes>(achievement.match_timeframe);
    achievement.format = static_cast<CultureItem::Formats>(achievement.match_format);
  }
  return achievements;
}

int Achievement::AwardCount() {
  // The count travels in faux_count, a mapped column that exists to carry such results.
  return DB()
      .QueryOne<Achievement>({"SELECT count(*) as faux_count FROM achievements WHERE award_count > ?", {0}})
      .faux_count;
}

int Achievement::UnviewedCount() {
  return DB()
      .QueryOne<Achievement>({"SELECT count(*) as faux_count FROM achievements"
                              " WHERE award_count > ? AND viewed = ? AND name != ?",
                              {0, 0, SOLID_GOLD}})
      .faux_count;
}

std::string Achievement::AllAwarded() {
  if (AwardCount() <= 0) return "";
  // The order sorts the one row of the result, so the names come in the order they are gathered.
  return DB()
      .QueryOne<Achievement>({"SELECT group_concat(sort_name) as faux_name_list FROM achievements"
                              " WHERE award_count > ? ORDER BY sort_name ASC",
                              {0}})
      .faux_name_list;
}

std::vector<Achievement> Achievement::Check(int levelNumber, int vhs, int cassette, int cartridge) {
  const Level level = Level::Load(levelNumber);
  std::vector<Achievement> earned;
  const bool saved = DB().Save([&] {
    for (Achievement& achievement : Unviewed()) {
      if (!achievement.Match(level, vhs + cassette + cartridge, vhs, cassette, cartridge)) continue;
      ++achievement.award_count;
      achievement.viewed = 1;
      // The update must come before the move below, which may empty the achievement it reads.
      DB().Execute({SET_AWARD, {achievement.award_count, NowInTicks(), achievement.viewed, achievement.id}});
      earned.push_back(std::move(achievement));
      // Rows come in id order, so if nine match, the seven lowest ids are awarded and the other
      // two keep viewed at 0.
      if (earned.size() == MOST_AWARDS_AT_ONCE) break;
    }
  });
  // If the save fails the caller gets an empty list, so no award is announced that was not stored.
  if (!saved) earned.clear();
  return earned;
}

// Sets the count to 1 whatever it was, and leaves viewed at 0 so that the next Check considers the
// row. A Special rule matches in just that state, provided matches_allowed does not already bar a
// count of 1.
bool Achievement::SetAchieved(const std::string& sortName) {
  return DB().Save({"UPDATE achievements SET award_count = ?, awarded_on = ?, viewed = ? WHERE sort_name = ?",
                    {1, NowInTicks(), 0, sortName}});
}

void Achievement::SetPlayerLevelsAchieved(int levelNumber) {
  if (levelNumber < 1) return;
  // Lower levels are granted too: player level 3 sets player_level_3, then 2, then 1. Each is
  // saved separately.
  for (int level = Player::PlayerLevelAt(levelNumber); level >= 1; --level) {
    SetAchieved(fmt::format("player_level_{}", level));
  }
}

bool Achievement::Match(const Level& level, int total, int vhs, int cassette, int cartridge) const {
  // Zero or less means no limit; with 2, a third award is refused.
  if (matches_allowed > 0 && award_count >= matches_allowed) return false;
  switch (type) {
    case Types::MultiItem:
      return CultureItem::AchievementItemsCollectedCount(id) >= match_count;
    case Types::MultiItemExact:
      return CultureItem::AchievementItemsCollectedCount(id) == match_count;
    case Types::Special:
      return viewed == 0 && award_count > 0;
    default:
      return Tally{*this, level.number, total, vhs, cassette, cartridge}.Meets();
  }
}

bool Achievement::Add() {
  // The date and viewed are written back as loaded, and the count in memory rises only once the
  // save succeeds, so a failed call can be repeated without counting twice.
  if (!DB().Save({SET_AWARD, {award_count + 1, awarded_on, viewed, id}})) return false;
  ++award_count;
  return true;
}

}  // namespace Models
