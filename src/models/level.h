#pragma once

#include <string>
#include <vector>

#include "models/base.h"
#include "models/culture_item.h"
#include "models/rewards.h"

namespace Models {

struct Player;

// The values of a level's `status`.
namespace Status {
inline constexpr const char* LOCKED = "locked";
inline constexpr const char* UNLOCKED = "unlocked";
inline constexpr const char* PLAYED = "played";
inline constexpr const char* COMPLETED = "completed";
inline constexpr const char* SKIPPED = "skipped";
}  // namespace Status

// The preferences in which a completion leaves its figures for the summary.
namespace LastLevel {
inline constexpr const char* PREVIOUS_HIGH_SCORE = "lastLevelPreviousHighScore";
inline constexpr const char* ITEM_COUNT = "lastLevelItemCount";
inline constexpr const char* SCORE = "lastLevelScore";
inline constexpr const char* KILL_COUNT = "lastLevelKillCount";
inline constexpr const char* TIME = "lastLevelTime";
}  // namespace LastLevel

// The version that the analytics level events carry.
inline constexpr double ANALYTICS_VERSION = 45.6;

// What a run collected.
struct RunCounts {
  static RunCounts Of(const std::vector<CultureItem>& items);

  int gold = 0;
  int items = 0;
  int goldCassettes = 0;
  int goldCartridges = 0;
  int goldVhsTapes = 0;
  int cassettes = 0;
  int cartridges = 0;
  int vhsTapes = 0;
};

// A level's saved results and, while it is played, the figures of the run.
struct Level : Base {
  enum class KillType { Headshot, Slide, Other };
  enum class Months {
    January = 1,
    February,
    March,
    April,
    May,
    June,
    July,
    August,
    September,
    October,
    November,
    December,
  };
  // The `status` column holds text, not these.
  enum class Statuses { Locked, Unlocked, Played, Completed };

  static constexpr const char* LOAD_BY_NUMBER = "select * from levels where number = ?;";
  static constexpr const char* LOAD_BY_NAME = "select * from levels where name = ?;";

  static void Describe(Engine::Columns<Level>& columns);

  // The current player's level.
  static Level Load();
  static Level Load(int number);
  static Level Load(const std::string& name);
  static std::vector<Level> LoadLevels();
  static std::vector<Level> LoadLevels(const std::string& year);
  // Every level that is not locked.
  static std::vector<Level> Available();
  // The levels reached that still miss gold, those that miss most first.
  static std::vector<Level> LoadGoldRemaining(const std::vector<std::string>& years, int limit);
  static int NextLevelForYear(const std::string& year);
  static int HighScore();
  static int HighScore(const std::string& year);
  static float FastestTime();
  // Unlike the record's own test, these two count a minigame, which has no gold to miss, as solid gold.
  static bool SolidGold(int number);
  static bool SolidGold(const std::string& year);
  static Models::Player& Player();
  // Raises the player's top level to `top` and opens level `unlock`, unless he is that far already.
  static bool UnlockTop(int unlock, int top);

  bool SolidGold() const { return !Minigame() && gold_collected >= gold_total; }
  bool Minigame() const { return level_type == MINIGAME; }
  bool BossScene() const { return level_type == BOSS; }
  bool Locked() const { return status == Status::LOCKED; }
  bool HasBoss() const;
  bool Retrying() const;
  bool Replaying() const;
  bool Skipable() const;
  float SpawnTime() const;
  bool EndOfWorld() const;
  std::string ShortName() const;
  std::string ShortMonth() const;
  Months Month() const { return static_cast<Months>(month); }
  int FastestTimeAsInt() const;
  CultureItem FirstMissingGold() const;
  bool isOwnScene() const { return true; }

  // The game service's leaderboard of a minigame; empty for any other level.
  std::string MinigameScoreboard() const;
  static void ReportAchievements(const std::vector<std::string>& identifiers);

  void Begin();
  void AddScore(int amount) { score += amount; }
  void AddToken(CultureItem::Formats format);
  bool IsMagnetic(CultureItem::Formats format) const;
  bool GetMemorabilia() const;
  int Pie() const;
  int PiePercent() const;
  Vantor::Rewards AddEnemy(KillType type);
  void AddCollectorsItem(CultureItem::Formats format, int index, int goldNumber);
  void DisplayAndScoreCollectorsItem(CultureItem::Formats format);
  bool Fail() const;
  // Saves a won run in one transaction: the host's ItemsCollected, the results, the player's progress and the
  // next level's unlock. When it returns false nothing was saved. The record keeps the bests from before the
  // run, for the level-complete panel to compare with; only its gold figures and `itemCount` change.
  bool Complete(const RunCounts& run);

  std::string name;
  std::string year;
  int next_level_id = 0;
  int number = 0;
  int next_level_number = 0;
  std::string status;
  int plays = 0;
  int wins = 0;
  int tries = 0;
  int high_score = 0;
  float fastest_time = 0;
  int max_kills = 0;
  int max_cassettes_collected = 0;
  int max_vhs_tapes_collected = 0;
  int max_cartridges_collected = 0;
  int max_items_collected = 0;
  int month = 0;
  std::string panel;
  int gold_total = 0;
  int gold_collected = 0;
  int gold_cassettes_collected = 0;
  int gold_cartridges_collected = 0;
  int gold_vhs_tapes_collected = 0;
  int gold_remaining = 0;
  int level_type = 0;
  int gold_finishes = 0;
  // Filled only by the aggregate queries, under these names.
  int faux_level_number = 0;
  int faux_total_score = 0;
  float faux_fastest_time = 0;

  // The run, which lasts as long as this record.
  int score = 0;
  int kills = 0;
  // The items the run took, for the level-complete panel; the save sets it.
  int itemCount = 0;
  int tokenCount = 0;
  bool alreadyGold = false;
  KillType lastKillType = KillType::Headshot;
  float lastKillTime = 0;

 private:
  void CountGold();
  void SaveResults(const RunCounts& run, float time) const;
  void SavePlayerProgress() const;
  void ReportCompletion(const RunCounts& run, float time) const;

  static constexpr int BOSS = 1;
  static constexpr int MINIGAME = 2;
};

}  // namespace Models
