/*
 * Checks the player record: what it works out from the top completed level, what it saves, and
 * what a reset or a jump to a level changes around it. run.player is a copy in memory, so saved
 * results are read through Player::Load. A reset is checked across several models, because
 * progress is spread over levels, items, badges and run history.
 */
#include "engine/storage/preferences.h"
#include "models/level_progress.h"
#include "models/records_fixture.h"

namespace Models {
namespace {

using PlayerRecordTest = RecordsTest;

TEST_F(PlayerRecordTest, LevelAndYearsFollowTheTopLevel) {
  // A year counts once its last level is done: 8 gives none, 9 gives one. The fifth year has only
  // eight levels, so 44 completes it.
  const struct {
    int top, level;
    std::size_t years;
  } cases[] = {{0, 1, 0},  {3, 1, 0},  {8, 2, 0},  {9, 2, 1},  {12, 3, 1}, {18, 4, 2},
               {30, 6, 3}, {31, 7, 3}, {41, 8, 4}, {42, 9, 4}, {44, 9, 5}};
  for (const auto& [top, level, years] : cases) {
    run.player.top_completed_level_number = top;
    EXPECT_EQ(run.player.PlayerLevel(), level) << top;
    EXPECT_EQ(run.player.YearsCompleted().size(), years) << top;
  }
}

TEST_F(PlayerRecordTest, TokensAddedAfterACompletionCountOnce) {
  run.TakeTokens(4);
  run.Finish();
  // Finish has saved these 4 tokens already; passing the same count again must leave 4, not 8.
  run.player.UpdateTokens(run.level.tokenCount);
  EXPECT_EQ(Player::Load().tokens, 4);
}

TEST_F(PlayerRecordTest, OnlyAYearNamesAMenuPage) {
  run.player.SetNextScreenToMainMenu("1982");
  // This is not a year, so the page chosen by the call before stays.
  run.player.SetNextScreenToMainMenu("Settings");
  EXPECT_EQ(Player::Load().Screen(), NextScreen::MainMenu82);
}

TEST_F(PlayerRecordTest, ShelvesLeaveOutTheLatestRunsGold) {
  run.TakeAllGold();
  run.Finish();
  run.Enter(2);
  run.TakeGold(Formats::VHS);
  run.Finish();
  run.player.LoadItems();
  run.player.UpdateItemCounts();
  EXPECT_EQ(run.player.items->size(), 4u);
  // Of the 4 items owned, the tape from level 2 is still the latest run's gold, so the shelf holds
  // 3. The tape count below does include it.
  EXPECT_EQ(run.player.itemsByYear.at("1980").size(), 3u);
  EXPECT_EQ(run.player.vhsCounts.at("1980"), 2);
  EXPECT_FALSE(run.player.HasOneOfEachItem("1981"));
}

TEST_F(PlayerRecordTest, AResetForgetsAllButTheBests) {
  run.TakeAllGold();
  run.Finish();
  Achievement::Check(1, 1, 1, 1);
  ASSERT_TRUE(Player::UnlockAllLevels());
  EXPECT_EQ(std::ssize(Level::Available()), LAST_LEVEL);

  ASSERT_TRUE(Player::ClearProgress());
  EXPECT_EQ(Level::Available().size(), 1u);
  EXPECT_EQ(Level::Load(1).gold_remaining, 3);
  // The best score, 3 * 250, outlives the reset, while the gold that earned it is gone.
  EXPECT_EQ(Level::Load(1).high_score, 750);
  EXPECT_EQ(CultureItem::CollectedIds(), "");
  EXPECT_EQ(Achievement::AllAwarded(), "");
  EXPECT_EQ(LevelProgress::Count(1), 0);
  EXPECT_EQ(Player::Load().top_completed_level_number, 0);
}

TEST_F(PlayerRecordTest, ReachingALevelGivesWhatCameBeforeIt) {
  ASSERT_TRUE(Player::ReachLevel(10));
  EXPECT_EQ(Player::Load().current_level_number, 10);
  EXPECT_EQ(Player::Load().top_completed_level_number, 9);
  EXPECT_EQ(Level::Available().back().number, 10);
  EXPECT_EQ(Engine::Prefs().GetInt("canDoubleJump"), 1);
  EXPECT_EQ(Engine::Prefs().GetInt("canDivebomb"), 0);
}

}  // namespace
}  // namespace Models
