#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "models/base.h"

namespace Models {

// A collectable album, film or game: either gold and placed in a level, or part of its year's loot pool.
struct CultureItem : Base {
  enum class Formats { All = -1, Other, VHS, Cassette, Diskette, Cartridge, CD, LaserDisc, MaxedOut = 100 };
  enum class Kinds { Unknown, Music, Movie, VideoGame, TVShow };

  static void Describe(Engine::Columns<CultureItem>& columns);

  static int AchievementItemsCollectedCount(int achievementId);
  static int TotalCollected(Formats format = Formats::All);
  static int TotalCollectedForYear(const std::string& year, Formats format = Formats::All);
  static int TotalRemaining(Formats format = Formats::All);
  static int TotalRemaining(const std::string& year, Formats format = Formats::All);
  static int TotalForYear(const std::string& year, Formats format);

  // The owned items.
  static std::vector<CultureItem> PlayerItems();
  static std::vector<CultureItem> PlayerItems(const std::string& year);
  static std::vector<CultureItem> PlayerItems(const std::string& year, Formats format);
  // One page of them. `order` must be the name of a column.
  static std::vector<CultureItem> PlayerItems(const std::string& year, Formats format, int offset,
                                              const std::string& order, int limit);
  static std::vector<CultureItem> PlayerGoldItems();
  static std::vector<CultureItem> FullCollection();
  // Their uids, joined by commas.
  static std::string CollectedIds();

  static std::vector<CultureItem> AchievementItems(int achievementId);
  static std::vector<CultureItem> AchievementItemsCollected(int achievementId);

  static std::vector<CultureItem> GoldForLevelNumber(int levelNumber);
  static std::optional<CultureItem> GoldForLevelNumber(const std::string& year, Formats format,
                                                       int levelNumber, int index);
  static std::vector<CultureItem> GoldCollectedForLevelNumber(int levelNumber);
  static CultureItem MissingGold(int levelNumber);
  static CultureItem GetByLevelFormatAndIndex(int levelNumber, Formats format, int index);
  static CultureItem GetByTitle(const std::string& year, Formats format, const std::string& funnyTitle);
  // An item of the year's pool that is neither owned nor already taken in this run.
  static std::optional<CultureItem> GetRandom(const std::string& year, Formats format);

  // The text of the statement that selects a year's items.
  static std::string ForYear(const std::string& year);
  static std::string CultureItemToId(const CultureItem& item);

  // Owns it once more. Level::Complete does this for the items of a run.
  bool Increment();
  void UpdateDisplayCount() const;

  Formats Format() const { return static_cast<Formats>(format); }
  Kinds Kind() const { return static_cast<Kinds>(kind); }
  std::string DisplayFormat() const;
  std::string Type() const;
  std::string Title() const;
  // What the pick-up panel shows.
  const std::string& PickUpTitle() const { return upcase_title ? *upcase_title : funny_title; }
  // The artist, or the director when there is none.
  std::string Author() const { return artist.value_or(director.value_or("")); }
  std::string ByLine() const;
  std::string Details() const;
  std::string TwoDigitYear() const;

  std::string title;
  int amount = 0;
  std::string funny_title;
  std::optional<std::string> artist;
  std::optional<std::string> director;
  int required = 0;  // 1 for a gold item.
  int format = 0;
  int kind = 0;
  std::string year;
  std::int64_t pick_up_time = 0;
  int level_number = 0;  // 0 in the loot pool.
  int gold_number = 0;
  std::string tavos_commentary;
  std::optional<std::string> upcase_title;
  // Filled only by the aggregate queries, under these names.
  int faux_count = 0;
  std::string faux_uid_list;
};

}  // namespace Models
