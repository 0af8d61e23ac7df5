#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "models/base.h"
#include "models/culture_item.h"

namespace Models {

struct Level;

// A badge, the rule that earns it and whether it has been awarded and shown.
struct Achievement : Base {
  enum class Types {
    MultiItem = 1,
    MultiItemExact,
    SingleItem,
    TotalCountExact,
    TotalCount,
    FormatCountExact,
    FormatCount,
    SolidGold,
    AllItemsFormat,
    AllItemsTotal,
    NofEachFormat,
    Special,
  };
  enum class Timeframes { Level = 1, Year, Game };

  // The name of the badge for a level that has just become solid gold, which the table never awards.
  static constexpr const char* SOLID_GOLD = "SOLID GOLD";

  static void Describe(Engine::Columns<Achievement>& columns);

  static Achievement Find(const std::string& name);
  static Achievement FindBySortName(const std::string& sortName);
  static std::vector<Achievement> Unviewed();
  static std::vector<Achievement> Awarded();
  static std::vector<Achievement> Awarded(int offset, int limit);
  static int AwardCount();
  static int UnviewedCount();
  // The sort names of the awarded ones, joined by commas.
  static std::string AllAwarded();

  // Awards and returns what a completed run has earned, as many as the panel has room for.
  static std::vector<Achievement> Check(int levelNumber, int vhs, int cassette, int cartridge);
  static bool SetAchieved(const std::string& sortName);
  // Marks the player levels that completing this level has earned.
  static void SetPlayerLevelsAchieved(int levelNumber);

  // Copies each record's rule columns into their enumerations.
  static std::vector<Achievement> WithRules(std::vector<Achievement> achievements);

  bool Match(const Level& level, int total, int vhs, int cassette, int cartridge) const;
  bool Add();
  const std::string& gameCenter() const { return android_name; }

  std::string name;
  std::string sort_name;
  std::string prefab;
  std::string message;
  std::string description;
  int match_type = 0;
  int match_timeframe = 0;
  int match_format = 0;
  // The rule in enumeration form. Only the list loaders fill these; a record found alone has type 0.
  Types type{};
  Timeframes timeframe{};
  CultureItem::Formats format{};
  int matches_allowed = 0;
  int match_count = 0;
  std::string match_year;
  int award_count = 0;
  std::int64_t awarded_on = 0;
  int viewed = 0;
  std::string android_name;
  // Filled only by the aggregate queries, under these names.
  int faux_count = 0;
  std::string faux_name_list;
};

}  // namespace Models
