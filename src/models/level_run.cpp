// The part of Models::Level that scores a run and saves its result.

#include <fmt/core.h>

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/storage/database.h"
#include "engine/storage/preferences.h"
#include "engine/ui/screens.h"
#include "models/achievement.h"
#include "models/host.h"
#include "models/level.h"
#include "models/player.h"

namespace Models {
namespace {

using Formats = CultureItem::Formats;
using KillType = Level::KillType;

constexpr int TOKENS_PER_LOOT = 6;
constexpr int TOKEN_POINTS = 10;
constexpr int LOOT_POINTS = 50;
constexpr int EMPTY_POOL_POINTS = 100;
constexpr int GOLD_POINTS = 250;

constexpr int KILL_POINTS = 25;
constexpr int HEADSHOT_POINTS = 50;
constexpr int COMBO_POINTS = 200;
constexpr float KILL_BONUS_WINDOW = 1;

constexpr const char* COLLECT_SOUND = "Collect Item";

// A run is a try only until the level's first win.
int TriesAfterThisRun(const Level& level) { return level.tries + (level.wins < 1); }

// A headshot combines with any earlier kill type but Other, a slide only with a headshot. So a
// slide and then a headshot is a combo, while two slides are not.
bool IsCombo(KillType previous, KillType next) {
  if (next == KillType::Headshot) return previous != KillType::Other;
  return next == KillType::Slide && previous == KillType::Headshot;
}

}  // namespace

// Serves both for what a run picked up and for the gold owned in a level. One item can raise
// several counts: a gold cassette raises items, gold, cassettes and goldCassettes, while a format
// not tested below raises only the totals.
RunCounts RunCounts::Of(const std::vector<CultureItem>& items) {
  RunCounts run;
  for (const CultureItem& item : items) {
    const auto count = [&](int& all, int& gold) {
      ++all;
      if (item.required == 1) ++gold;
    };
    count(run.items, run.gold);
    if (item.Format() == Formats::Cassette) count(run.cassettes, run.goldCassettes);
    if (item.Format() == Formats::Cartridge) count(run.cartridges, run.goldCartridges);
    if (item.Format() == Formats::VHS) count(run.vhsTapes, run.goldVhsTapes);
  }
  return run;
}

void Level::Begin() {
  alreadyGold = SolidGold();
  if (status != Status::UNLOCKED) return;
  // The row is tested too: this record may be older than a run that was lost or won since.
  DB().Save(
      {"UPDATE levels SET status = ?, plays = ?, started_on = ?, updated_at = ? WHERE id = ? AND status = ?",
       {Status::PLAYED, 0, Now(), Now(), id, Status::UNLOCKED}});
}

void Level::AddToken(Formats format) {
  // Counted before the test below, so that the sixth token itself earns the item: 6 % 6 is 0,
  // while 5 leaves 5 and brings only the 10 points.
  ++tokenCount;
  if (!IsMagnetic(format) && !GetMemorabilia()) {
    Engine::Audio().Play("Coin");
    AddScore(TOKEN_POINTS);
    return;
  }
  Engine::Audio().Play(COLLECT_SOUND);
  if (Host::Current().GetLoot(format) == Formats::MaxedOut) {
    AddScore(EMPTY_POOL_POINTS);
  } else {
    Host::Current().UpdateCounts();
    AddScore(LOOT_POINTS);
  }
}

// In a minigame, which has no runner to wear a magnet, every token counts as a magnetised one, unless the
// game has switched that off.
bool Level::IsMagnetic(Formats format) const {
  if (!Host::Current().MagneticMinigame()) return false;
  const std::optional<Host::Magnets> magnets = Host::Current().PlayerMagnets();
  return !magnets || (format == Formats::Cassette && magnets->cassette) ||
         (format == Formats::VHS && magnets->vhs);
}

// Without the first test a count of 0 would pass as a full round, since 0 % 6 is 0 too.
bool Level::GetMemorabilia() const { return tokenCount > 0 && Pie() == 0; }

int Level::Pie() const { return tokenCount % TOKENS_PER_LOOT; }

// Multiplied first, because integer division drops the fraction: 2 tokens give 200 / 6 = 33, where
// 2 / 6 * 100 would be 0.
int Level::PiePercent() const { return Pie() * 100 / TOKENS_PER_LOOT; }

Vantor::Rewards Level::AddEnemy(KillType type) {
  const float now = Engine::Time().Now();
  // Game time starts again with each scene, so a first kill could otherwise pair with none at time 0.
  const bool combo = kills > 0 && now < lastKillTime + KILL_BONUS_WINDOW && IsCombo(lastKillType, type);
  // The combo's points replace those of the kill. A headshot at 10.0 and a slide at 10.6 bring 50
  // and then 200, not 225.
  AddScore(combo ? COMBO_POINTS : type == KillType::Headshot ? HEADSHOT_POINTS : KILL_POINTS);
  ++kills;
  // Written after the combo test, which needs the time and type of the kill before. The second
  // kill of a combo can open the next one: three quick headshots bring 50, 200 and 200.
  lastKillTime = now;
  lastKillType = type;
  return Vantor::Rewards::None;
}

void Level::AddCollectorsItem(Formats format, int index, int goldNumber) {
  // A refused item changes nothing here: no count, sound, screen or score.
  if (!Host::Current().GetSpecificLoot(format, index, goldNumber)) return;
  Host::Current().UpdateCounts();
  Engine::Audio().Play(goldNumber == 1 ? "Collect Last Item" : COLLECT_SOUND);
  DisplayAndScoreCollectorsItem(format);
}

void Level::DisplayAndScoreCollectorsItem(Formats format) {
  if (format == Formats::VHS) Engine::Screens().Show("Gold VHS Tape");
  if (format == Formats::Cassette) Engine::Screens().Show("Gold Cassette");
  if (format == Formats::Cartridge) Engine::Screens().Show("Gold Cartridge");
  AddScore(GOLD_POINTS);
}

// The row gets values worked out from this record, which itself stays as it was, so a second call
// on it would write the same numbers and not count the run twice.
bool Level::Fail() const {
  return DB().Save(
      {"UPDATE levels SET tries = ?, plays = ? where id = ?", {TriesAfterThisRun(*this), plays + 1, id}});
}

bool Level::Complete(const RunCounts& run) {
  Host& host = Host::Current();
  const float time = host.RunTime();
  itemCount = run.items;

  // Copies take the changes, so that a save that fails leaves nothing in memory looking saved.
  std::vector<CultureItem> items = host.ItemsCollected();
  Level result = *this;
  // The order matters: Increment comes first because CountGold works from the items owned, and
  // SaveResults writes the gold figures that CountGold has just set on the copy.
  const bool saved = DB().Save([&] {
    for (CultureItem& item : items) item.Increment();
    result.CountGold();
    result.SaveResults(run, time);
    SavePlayerProgress();
  });
  if (saved) {
    host.ItemsCollected() = std::move(items);
    *this = std::move(result);
  }
  // Runs whether or not the save succeeded, so the preferences describe this run in both cases.
  ReportCompletion(run, time);
  return saved;
}

// Counted from the items owned, so that the two cannot disagree and none counts twice.
void Level::CountGold() {
  const RunCounts owned = RunCounts::Of(CultureItem::GoldCollectedForLevelNumber(number));
  gold_collected = owned.gold;
  gold_cassettes_collected = owned.goldCassettes;
  gold_cartridges_collected = owned.goldCartridges;
  gold_vhs_tapes_collected = owned.goldVhsTapes;
  gold_remaining = gold_total - gold_collected;
  // With a gold_total of 5 and 3 owned, 2 remain and nothing is added. Each win with none
  // remaining raises the count, also in a level whose gold_total is 0.
  if (gold_remaining == 0) ++gold_finishes;
}

// Bests are compared with the record's old values and written only to the row. The first win still
// counts as a try: 3 tries and 0 wins become 4 and 1, and later wins leave the tries at 4.
void Level::SaveResults(const RunCounts& run, float time) const {
  // A stored 0 means that there is no time yet, so the run's time is taken. In a minigame the
  // longer run is the better one: against a stored 95, a run of 90 is a best elsewhere but not
  // there.
  const bool bestTime = fastest_time == 0 || (Minigame() ? time > fastest_time : time < fastest_time);
  DB().Execute(
      {"UPDATE levels SET gold_finishes = ?, tries = ?,  max_items_collected = ?, plays = ?, wins = ?,"
       " max_kills = ?, high_score = ?, fastest_time = ?, max_cassettes_collected = ?,"
       " max_cartridges_collected = ?, max_vhs_tapes_collected = ?, status = ?, gold_remaining = ?,"
       " gold_collected = ?, gold_cassettes_collected = ?, gold_cartridges_collected = ?,"
       " gold_vhs_tapes_collected = ? WHERE id = ?",
       {gold_total == gold_collected ? gold_finishes : 0, TriesAfterThisRun(*this),
        std::max(max_items_collected, run.items), plays + 1, wins + 1, std::max(max_kills, kills),
        std::max(high_score, score), bestTime ? time : fastest_time,
        std::max(max_cassettes_collected, run.cassettes), std::max(max_cartridges_collected, run.cartridges),
        std::max(max_vhs_tapes_collected, run.vhsTapes), Status::COMPLETED, gold_remaining, gold_collected,
        gold_cassettes_collected, gold_cartridges_collected, gold_vhs_tapes_collected, id}});
}

void Level::SavePlayerProgress() const {
  const Models::Player& player = Player();
  // Replaying an earlier level must not lower the top level or report it as an achievement again.
  const bool newTop = player.top_completed_level_number < number;
  if (newTop) Achievement::SetPlayerLevelsAchieved(number);
  DB().Execute(
      {"UPDATE players SET player_level = ?, top_completed_level_number = ?, next_screen = ?,"
       " current_level_id = ?, current_level_number = ?, tokens = ? WHERE id = ?",
       {player.player_level, newTop ? number : player.top_completed_level_number,
        static_cast<int>(NextScreen::Inventory), next_level_id, next_level_number, player.tokens + tokenCount,
        player.id}});
  if (next_level_number == 0) {
    Engine::Log::Message("yay you finished the game");
  } else if (const Level next = Load(next_level_number); next.Locked()) {
    // Only a locked level is opened, so one already played or completed keeps its status.
    DB().Execute({"UPDATE levels SET status = ? WHERE id = ?", {Status::UNLOCKED, next.id}});
  }
}

void Level::ReportCompletion(const RunCounts& run, float time) const {
  Engine::Preferences& prefs = Engine::Prefs();
  // SaveResults puts a new best only into the row, so this member still holds the one from before
  // the run.
  prefs.SetInt(LastLevel::PREVIOUS_HIGH_SCORE, high_score);
  prefs.SetInt(LastLevel::ITEM_COUNT, run.items);
  prefs.SetInt(LastLevel::SCORE, score);
  prefs.SetInt(LastLevel::KILL_COUNT, kills);
  prefs.SetFloat(LastLevel::TIME, time);

  const glm::vec3 at = Host::Current().RunnerPosition();
  Engine::Analytics().LevelComplete(number, {{"version", ANALYTICS_VERSION},
                                             {"position", fmt::format("({}, {}, {})", at.x, at.y, at.z)},
                                             {"items", run.items},
                                             {"cassettes", run.cassettes},
                                             {"cartridges", run.cartridges},
                                             {"vhs_tapes", run.vhsTapes},
                                             {"gold_items", run.gold},
                                             {"time", time},
                                             {"score", score}});
}

}  // namespace Models
