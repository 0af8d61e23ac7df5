/*
 * Checks scoring, completion, unlocking and the record tables of levels. Tests act on run.level in
 * memory, then load levels, player and items anew to see what was saved. The two can differ: the
 * running level keeps the old high score, and the runner's player stays as it was until it is
 * loaded again. The place of each load among the Enter and Finish calls is therefore part of what
 * is tested.
 */
#include "engine/storage/preferences.h"
#include "models/level_progress.h"
#include "models/records_fixture.h"

namespace Models {
namespace {

using LevelTest = RecordsTest;
using testing::ElementsAre;
using testing::Field;

TEST_F(LevelTest, EverySixthTokenGivesNewLootUntilThePoolIsEmpty) {
  run.TakeTokens(5);
  // Five plain tokens at 10 each make 50, and 5 of the 6 needed is 83 percent without the
  // fraction.
  EXPECT_EQ(run.level.score, 50);
  EXPECT_EQ(run.level.PiePercent(), 83);
  run.TakeTokens(2);
  // The sixth token brings loot and scores 50, the seventh is plain again: 50 + 50 + 10 = 110.
  EXPECT_EQ(run.level.score, 110);

  const int pool =
      Number("SELECT count(*) FROM culture_items WHERE year = 1980 AND format = 2 AND NOT required");
  run.magnets->cassette = true;
  // With the cassette magnet on, each token brings loot. One item of the pool is already taken, so
  // pool - 1 tokens score 50 each and the last, finding none, scores 100.
  run.TakeTokens(pool);
  EXPECT_EQ(run.level.score, 110 + 50 * (pool - 1) + 100);
  EXPECT_FALSE(run.level.IsMagnetic(Formats::VHS));
  run.Finish();
  EXPECT_EQ(CultureItem::TotalCollected(), pool);

  run.Enter(2);
  EXPECT_FALSE(CultureItem::GetRandom("1980", Formats::Cassette));
  EXPECT_TRUE(CultureItem::GetRandom("1980", Formats::All));
}

TEST_F(LevelTest, QuickKillsMakeCombos) {
  using enum Level::KillType;
  // A lone headshot scores 50, the other kinds 25. In a combo the second kill scores 200 instead,
  // if one of the pair is a headshot and neither is Other: Slide then Headshot gives 25 + 200 =
  // 225. Two slides stay at 25 + 25, and a gap of 1.1 seconds is too long, leaving 50 + 50.
  const struct {
    Level::KillType first, second;
    float gap;
    int score;
  } cases[] = {{Headshot, Headshot, 0.5f, 250}, {Headshot, Slide, 0.5f, 250}, {Slide, Headshot, 0.5f, 225},
               {Slide, Slide, 0.5f, 50},        {Other, Headshot, 0.5f, 75},  {Headshot, Other, 0.5f, 75},
               {Headshot, Headshot, 1.1f, 100}};
  for (const auto& [first, second, gap, score] : cases) {
    Level level = Level::Load(1);
    level.AddEnemy(first);
    RunSeconds(gap);
    level.AddEnemy(second);
    EXPECT_EQ(level.score, score);
  }
}

TEST_F(LevelTest, ACompletionSavesTheRunAndOpensTheNextLevel) {
  // The fixture has already entered level 1, and Begin saved this status.
  EXPECT_EQ(Level::Load(1).status, "played");
  run.TakeGold(Formats::VHS);
  run.TakeTokens(6);
  ASSERT_TRUE(run.Finish());

  const Level saved = Level::Load(1);
  EXPECT_EQ(saved.status, "completed");
  // The gold scores 250, five plain tokens 50 and the sixth, with its loot, another 50.
  EXPECT_EQ(saved.high_score, 350);
  EXPECT_EQ(saved.gold_vhs_tapes_collected, 1);
  EXPECT_EQ(saved.gold_remaining, 2);
  EXPECT_EQ(saved.max_items_collected, 2);
  EXPECT_EQ(Level::Load(2).status, "unlocked");
  const Player player = Player::Load();
  EXPECT_EQ(player.current_level_number, 2);
  EXPECT_EQ(player.tokens, 6);
  EXPECT_TRUE(player.Screen(NextScreen::Inventory));

  const CultureItem gold = CultureItem::GetByLevelFormatAndIndex(1, Formats::VHS, 1);
  // TakeGold numbers a piece by how many remained before it, so the first of three gets 3.
  EXPECT_EQ(gold.gold_number, 3);
  EXPECT_GT(gold.pick_up_time, 630'000'000'000'000'000);  // Later than 1997.
  EXPECT_EQ(Engine::Prefs().GetInt("lastLevelScore"), 350);
  EXPECT_EQ(run.level.high_score, 0) << "the panel compares the run with the old best";
  EXPECT_EQ(run.level.itemCount, 2);
}

// A record loaded before level 2 was won still says "unlocked": starting from it must not undo the win.
TEST_F(LevelTest, AStartFromAnOlderRecordLeavesAWonLevelWon) {
  ASSERT_TRUE(run.Finish());
  // Has to be loaded between the two wins: before the first the level is not open, after the
  // second its record says completed.
  Level older = Level::Load(2);
  ASSERT_EQ(older.status, "unlocked");
  run.Enter(2);
  ASSERT_TRUE(run.Finish());
  older.Begin();
  EXPECT_EQ(Level::Load(2).status, "completed");
  EXPECT_EQ(Level::Load(2).plays, 1);
}

TEST_F(LevelTest, GoldAddsUpOverRunsAndNeverCountsTwice) {
  run.TakeGold(Formats::VHS);
  run.Finish();
  EXPECT_THAT(Level::LoadGoldRemaining({"1980", "1981"}, 5), testing::IsEmpty())
      << "the player is not reloaded yet";
  run.Enter(1);
  EXPECT_THAT(Level::LoadGoldRemaining({"1980", "1981"}, 5), ElementsAre(Field(&Level::gold_remaining, 2)));

  // The VHS gold is taken a second time here, yet the total stops at 3, not 4.
  run.TakeAllGold();
  run.Finish();
  EXPECT_EQ(Level::Load(1).gold_collected, 3);
  EXPECT_TRUE(Level::SolidGold(1));
  // The run that completes the gold does not count as a replay; finishing the level once more
  // does.
  EXPECT_FALSE(Level::Load(1).Replaying());
  EXPECT_THROW(run.level.FirstMissingGold(), std::out_of_range);

  run.Enter(1);
  EXPECT_TRUE(run.level.alreadyGold);
  run.Finish();
  EXPECT_TRUE(Level::Load(1).Replaying());
}

TEST_F(LevelTest, RecordTablesHoldOneRowOfBestsForEachLevel) {
  // Each level gives one row per table. Level 1 shows 900 and its shortest time, 35; level 9, a
  // minigame, shows 200 and its longest, 70. Level 10 belongs to 1981 and stays out of both lists.
  const struct {
    int level, score;
    float time;
  } runs[] = {{1, 900, 50}, {1, 300, 35}, {9, 100, 20}, {9, 200, 70}, {9, 50, 30}, {10, 5000, 10}};
  for (const auto& [level, score, time] : runs) {
    run.Enter(level);
    run.level.AddScore(score);
    run.time = time;
    run.Finish();
  }
  EXPECT_THAT(LevelProgress::HighScores({"1980", "1982"}, 5),
              ElementsAre(Field(&LevelProgress::score, 900), Field(&LevelProgress::score, 200)));
  EXPECT_THAT(LevelProgress::TopTimes({"1980"}, 5),
              ElementsAre(Field(&LevelProgress::completed_in, 35), Field(&LevelProgress::completed_in, 70)));
  // The best scores of all levels added up: 900 + 200 + 5000. The time below adds 35 and 10.
  EXPECT_EQ(Level::HighScore(), 6100);
  EXPECT_EQ(Level::FastestTime(), 45) << "minigames are left out";
}

// An aggregate over no rows is NULL, which leaves the field that receives it at 0.
TEST_F(LevelTest, AggregatesAnswerForTheYearAskedAndZeroForNoRows) {
  EXPECT_EQ(Level::NextLevelForYear("1980"), 9);
  EXPECT_EQ(Level::NextLevelForYear("1984"), LAST_LEVEL);
  EXPECT_EQ(Level::NextLevelForYear("1979"), 0);
  EXPECT_EQ(Level::HighScore("1979"), 0);
  EXPECT_EQ(CultureItem::TotalForYear("1979", Formats::All), 0);
  EXPECT_EQ(CultureItem::CollectedIds(), "");
}

TEST_F(LevelTest, FiveLostRunsAllowASkipButOnlyBeforeAWin) {
  for (int lost = 0; lost < 5; ++lost) {
    // Asked before each loss, so 0 to 4 losses must not offer a skip; the fifth does.
    EXPECT_FALSE(run.level.Skipable());
    run.level.Fail();
    run.Enter(1);
  }
  EXPECT_TRUE(run.level.Skipable());
  run.Finish();
  run.Enter(1);
  run.level.Fail();
  EXPECT_FALSE(run.level.Skipable());
  EXPECT_EQ(Level::Load(1).tries, 6);
  EXPECT_EQ(Level::Load(1).plays, 7);
}

TEST_F(LevelTest, AfterTheLastLevelThePlayerStaysOnIt) {
  run.Enter(LAST_LEVEL);
  ASSERT_TRUE(run.Finish());
  // The runner's copy predates the win. Once reloaded it holds 0, as there is no next level, and
  // loading without a number then falls back to the last one.
  run.player = Player::Load();
  EXPECT_EQ(run.player.current_level_number, 0);
  EXPECT_EQ(Level::Load().number, LAST_LEVEL);
}

TEST_F(LevelTest, UnlockTopNeverLowersProgress) {
  Level::UnlockTop(10, 9);
  // A lower pair changes nothing: the top stays 9, and level 5 is not opened either.
  Level::UnlockTop(5, 4);
  EXPECT_EQ(Player::Load().top_completed_level_number, 9);
  EXPECT_THAT(Level::Available(), ElementsAre(Field(&Level::number, 1), Field(&Level::number, 10)));
}

TEST_F(LevelTest, ALevelsKindDecidesItsBossAndItsGold) {
  const struct {
    int number;
    bool hasBoss, solidGold, endOfWorld;
    std::string shortName;
    float spawnTime;
  } cases[] = {{1, false, false, false, "1980.1", 1},    {8, true, false, false, "1980.8", 1},
               {9, false, false, true, "1980.9", 1},     {18, true, false, true, "1981.9", 1},
               {35, true, false, false, "1983.8", 6.5f}, {44, true, false, true, "1984.8", 1}};
  for (const auto& [number, hasBoss, solidGold, endOfWorld, shortName, spawnTime] : cases) {
    const Level level = Level::Load(number);
    EXPECT_EQ(level.HasBoss(), hasBoss) << number;
    EXPECT_EQ(level.SolidGold(), solidGold) << number << ": a minigame has no gold to be solid in";
    EXPECT_EQ(level.EndOfWorld(), endOfWorld) << number;
    EXPECT_EQ(level.ShortName(), shortName);
    EXPECT_EQ(level.SpawnTime(), spawnTime) << number;
  }

  // The year's minigame, which has no gold, does not keep the year from being solid gold.
  Base::DB().Execute({"UPDATE levels SET gold_collected = gold_total WHERE year = '1980' AND number < 8"});
  EXPECT_FALSE(Level::SolidGold("1980"));
  Base::DB().Execute({"UPDATE levels SET gold_collected = gold_total WHERE number = 8"});
  EXPECT_TRUE(Level::SolidGold("1980"));
  // Asked by number, the minigame's 0 of 0 counts as solid gold, while the loaded level's own
  // SolidGold answers false.
  EXPECT_TRUE(Level::SolidGold(9));
  EXPECT_FALSE(Level::Load(9).SolidGold());
  EXPECT_FALSE(Level::SolidGold("1981"));
}

TEST_F(LevelTest, TextNeverBecomesSql) {
  // Quotes inside the text could end an SQL string early and add a condition that is true for each
  // row. Kept as text, they match no level.
  EXPECT_THAT(Base::DB().Query<Level>(Base::BuildSql("levels", {"x\" OR 1 OR \"", "x' OR 1 OR '"})),
              testing::IsEmpty());
  EXPECT_THROW(CultureItem::PlayerItems("1980", Formats::VHS, 0, "id; DROP TABLE levels", 5),
               std::invalid_argument);
}

}  // namespace
}  // namespace Models
