/*
 * Loads level records, sums up scores and times over them, unlocks levels and answers questions
 * about a level's state. The static queries read the saved rows, while the methods on a record
 * work from the values it was loaded with. What depends on the running game, such as the current
 * player, skips and checkpoints, comes through Host::Current, so a host must be bound before those
 * calls.
 */
#include "models/level.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/storage/database.h"
#include "models/host.h"
#include "models/player.h"

namespace Models {
namespace {

// The end level of the first year, 9, which HasBoss leaves out.
constexpr int FIRST_MINIGAME = END_LEVELS.front();
constexpr int TRIES_BEFORE_A_SKIP = 5;

constexpr float SPAWN_SECONDS = 1;
// The giant needs time to walk on before the runner appears.
constexpr int GIANT_LEVEL = 35;
constexpr float GIANT_SPAWN_SECONDS = 6.5f;

}  // namespace

void Level::Describe(Engine::Columns<Level>& columns) {
  columns.Add("id", &Level::id)
      .Add("name", &Level::name)
      .Add("year", &Level::year)
      .Add("next_level_id", &Level::next_level_id)
      .Add("number", &Level::number)
      .Add("next_level_number", &Level::next_level_number)
      .Add("status", &Level::status)
      .Add("plays", &Level::plays)
      .Add("wins", &Level::wins)
      .Add("tries", &Level::tries)
      .Add("high_score", &Level::high_score)
      .Add("fastest_time", &Level::fastest_time)
      .Add("max_kills", &Level::max_kills)
      .Add("max_cassettes_collected", &Level::max_cassettes_collected)
      .Add("max_vhs_tapes_collected", &Level::max_vhs_tapes_collected)
      .Add("max_cartridges_collected", &Level::max_cartridges_collected)
      .Add("max_items_collected", &Level::max_items_collected)
      .Add("month", &Level::month)
      .Add("panel", &Level::panel)
      .Add("gold_total", &Level::gold_total)
      .Add("gold_collected", &Level::gold_collected)
      .Add("gold_cassettes_collected", &Level::gold_cassettes_collected)
      .Add("gold_cartridges_collected", &Level::gold_cartridges_collected)
      .Add("gold_vhs_tapes_collected", &Level::gold_vhs_tapes_collected)
      .Add("gold_remaining", &Level::gold_remaining)
      .Add("level_type", &Level::level_type)
      .Add("gold_finishes", &Level::gold_finishes)
      .Add("faux_level_number", &Level::faux_level_number)
      .Add("faux_total_score", &Level::faux_total_score)
      .Add("faux_fastest_time", &Level::faux_fastest_time);
}

Level Level::Load() { return Load(Player().CurrentLevelNumber()); }

Level Level::Load(int number) { return DB().QueryOne<Level>({LOAD_BY_NUMBER, {number}}); }

Level Level::Load(const std::string& name) { return DB().QueryOne<Level>({LOAD_BY_NAME, {name}}); }

std::vector<Level> Level::LoadLevels() {
  return DB().Query<Level>({"SELECT * from levels ORDER BY number ASC"});
}

std::vector<Level> Level::LoadLevels(const std::string& year) {
  return DB().Query<Level>({"SELECT * from levels WHERE year = ? ORDER BY number ASC", {year}});
}

// In SQL a NULL status fails this comparison too, so such levels are left out along with the
// locked ones.
std::vector<Level> Level::Available() {
  return DB().Query<Level>({"SELECT * from levels WHERE status != ? ORDER BY number ASC", {Status::LOCKED}});
}

// The two numbers are written into the text; only the years are outside values.
std::vector<Level> Level::LoadGoldRemaining(const std::vector<std::string>& years, int limit) {
  // The format arguments are numbered: {0} is the limit at the end, {1} the player's top level in
  // the condition.
  return DB().Query<Level>(
      BuildSql("levels", years)
          .Append(fmt::format(" AND (gold_remaining > 0 AND gold_total > 0 AND number <= {1})"
                              " ORDER BY gold_remaining DESC, month ASC LIMIT {0}",
                              limit, Player().top_completed_level_number)));
}

int Level::NextLevelForYear(const std::string& year) {
  return DB()
      .QueryOne<Level>(
          {"SELECT MAX(number) as faux_level_number FROM levels WHERE year = ? AND STATUS IS NOT NULL",
           {year}})
      .faux_level_number;
}

int Level::HighScore() {
  return DB()
      .QueryOne<Level>({"SELECT SUM(high_score) as faux_total_score FROM levels WHERE STATUS IS NOT NULL"})
      .faux_total_score;
}

int Level::HighScore(const std::string& year) {
  return DB()
      .QueryOne<Level>(
          {"SELECT SUM(high_score) as faux_total_score FROM levels WHERE STATUS IS NOT NULL AND year = ?",
           {year}})
      .faux_total_score;
}

// IS NOT keeps rows whose minigame is NULL, which != would drop from the sum.
float Level::FastestTime() {
  return DB()
      .QueryOne<Level>({"SELECT SUM(fastest_time) as faux_fastest_time FROM levels"
                        " WHERE STATUS IS NOT NULL AND minigame IS NOT ?",
                        {true}})
      .faux_fastest_time;
}

// A level's `id` is its number.
bool Level::SolidGold(int number) {
  // Loads just the two gold columns, so level_type stays 0 in this record. That is why the figures
  // are compared directly and the record's own SolidGold is not used.
  const Level level =
      DB().QueryOne<Level>({"SELECT gold_total, gold_collected FROM levels WHERE id=?", {number}});
  return level.gold_collected >= level.gold_total;
}

// True for a year that has no levels, as all_of is over an empty list.
bool Level::SolidGold(const std::string& year) {
  return std::ranges::all_of(
      DB().Query<Level>({"SELECT gold_total, gold_collected FROM levels WHERE year = ?", {year}}),
      [](const Level& level) { return level.gold_collected >= level.gold_total; });
}

Models::Player& Level::Player() { return Host::Current().CurrentPlayer(); }

bool Level::UnlockTop(int unlock, int top) {
  // Reads the saved player rather than the host's. With a saved top of 12, a call for 10 writes
  // nothing and still reports success, so progress never goes backwards here.
  if (Models::Player::Load().top_completed_level_number >= top) return true;
  // Both updates share one save, so the top level cannot rise without the unlock being written
  // too.
  return DB().Save([&] {
    DB().Execute({"UPDATE players SET top_completed_level_number = ?", {top}});
    // Leaves a completed level as it is, since unlocking it would erase that status.
    DB().Execute({"UPDATE levels SET status = ? WHERE number = ? AND status != ?",
                  {Status::UNLOCKED, unlock, Status::COMPLETED}});
  });
}

bool Level::HasBoss() const { return (BossScene() || Minigame()) && number != FIRST_MINIGAME; }

// Needs at least two wins, so a level won once is not yet a retry.
bool Level::Retrying() const { return !SolidGold() && !BossScene() && wins > 1; }

bool Level::Replaying() const { return gold_finishes >= 2 && !BossScene(); }

// Offered for a level beyond the player's top one, never won and tried at least five times,
// provided the host has a skip to spend.
bool Level::Skipable() const {
  return Player().top_completed_level_number < number && wins == 0 && tries >= TRIES_BEFORE_A_SKIP &&
         Host::Current().HasSkip();
}

float Level::SpawnTime() const {
  // Tested first, so a start from a checkpoint skips the giant's longer wait as well.
  if (Host::Current().StartsFromCheckpointOf(number)) return 0;
  return number == GIANT_LEVEL ? GIANT_SPAWN_SECONDS : SPAWN_SECONDS;
}

bool Level::EndOfWorld() const { return std::ranges::find(END_LEVELS, number) != END_LEVELS.end(); }

// The month is not padded: March 1984 gives "1984.3".
std::string Level::ShortName() const { return fmt::format("{}.{}", year, month); }

std::string Level::ShortMonth() const {
  constexpr std::array NAMES{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                             "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  // Months run from 1 to 12, so 12 reads index 11, "DEC". Anything else, such as the 0 of an
  // unfilled record, gives an empty text.
  return month >= 1 && month <= std::ssize(NAMES) ? NAMES[month - 1] : "";
}

// Hundredths of a second, cut off rather than rounded: 12.5 seconds gives 1250.
int Level::FastestTimeAsInt() const { return static_cast<int>(fastest_time * 100); }

// Throws when no gold is missing, so call it for a level that still lacks some.
CultureItem Level::FirstMissingGold() const { return CultureItem::MissingGold(number); }

}  // namespace Models
