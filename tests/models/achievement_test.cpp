/*
 * Checks how achievement rules are judged and how badges are awarded, against a fresh records
 * database. Where owned items matter, a test first finishes levels through the fixture's runner,
 * because year and whole-game rules count saved items. Achievement::Match judges a single rule,
 * while Achievement::Check goes over the stored ones and returns the new badges, so each call
 * depends on what earlier calls have marked.
 */
#include "models/records_fixture.h"

namespace Models {
namespace {

using AchievementTest = RecordsTest;
using Types = Achievement::Types;
using Timeframes = Achievement::Timeframes;

TEST_F(AchievementTest, RulesCountWithinTheirTimeframe) {
  // Owned: one of each format from 1980 and a video from 1981. The run being judged found two videos.
  run.TakeAllGold();
  run.Finish();
  run.Enter(10);
  run.TakeGold(Formats::VHS);
  run.Finish();
  // With match_year 1980 the year rules see 3 of the 4 owned items, the game rules all 4, and the
  // level rules the counts passed to Match. So an exact 3 holds for the year and fails for the
  // game. A count of 0 gives no match in the rows that have it.
  const struct {
    Types type;
    Timeframes timeframe;
    Formats format;
    int count;
    bool matches;
  } cases[] = {
      {Types::TotalCountExact, Timeframes::Level, Formats::All, 2, true},
      {Types::TotalCountExact, Timeframes::Year, Formats::All, 3, true},
      {Types::TotalCountExact, Timeframes::Game, Formats::All, 3, false},
      {Types::TotalCount, Timeframes::Game, Formats::All, 4, true},
      {Types::TotalCount, Timeframes::Year, Formats::All, 4, false},
      {Types::TotalCount, Timeframes(4), Formats::All, 0, false},
      {Types::FormatCountExact, Timeframes::Game, Formats::VHS, 2, true},
      {Types::FormatCount, Timeframes::Year, Formats::VHS, 2, false},
      {Types::FormatCount, Timeframes::Level, Formats::CD, 0, false},
      {Types::NofEachFormat, Timeframes::Year, Formats::All, 1, true},
      {Types::NofEachFormat, Timeframes::Level, Formats::All, 1, false},
      {Types::SolidGold, Timeframes::Level, Formats::All, 0, false},
      {Types::AllItemsTotal, Timeframes::Level, Formats::All, 0, false},
      {Types::AllItemsFormat, Timeframes::Year, Formats::VHS, 0, false},
      {Types::SingleItem, Timeframes::Game, Formats::All, 0, false},
  };
  for (const auto& test : cases) {
    const Achievement rule{.type = test.type,
                           .timeframe = test.timeframe,
                           .format = test.format,
                           .match_count = test.count,
                           .match_year = "1980"};
    // The subtraction binds tighter than <<, so a failure prints the row's index, from 0.
    EXPECT_EQ(rule.Match(run.level, 2, 2, 0, 0), test.matches) << "case " << &test - cases;
  }
}

// The rule's enumerations come with the lists that judge and show badges, not with a record found alone.
TEST_F(AchievementTest, OnlyTheListLoadersSpellOutTheRule) {
  const Achievement found = Achievement::Find(Achievement::SOLID_GOLD);
  // The stored number has to be nonzero, or the 0 expected of type below would prove nothing.
  ASSERT_NE(found.match_type, 0);
  EXPECT_EQ(static_cast<int>(found.type), 0);
  const std::vector<Achievement> unviewed = Achievement::Unviewed();
  const auto listed = std::ranges::find(unviewed, found.name, &Achievement::name);
  ASSERT_NE(listed, unviewed.end());
  EXPECT_EQ(static_cast<int>(listed->type), found.match_type);
  EXPECT_EQ(static_cast<int>(listed->timeframe), found.match_timeframe);
  EXPECT_EQ(static_cast<int>(listed->format), found.match_format);
}

TEST_F(AchievementTest, ACheckAwardsSevenAtMostAndNoneTwice) {
  // In SQL id > 9 yields 0 or 1, so ids 1 to 9 stay unviewed, and all rules get the same
  // condition. Nine badges then come as 7, 2 and 0 over three equal calls.
  Base::DB().Execute({"UPDATE achievements SET viewed = id > 9, match_type = 5, match_count = 0"});
  for (const std::size_t expected : {7, 2, 0}) EXPECT_EQ(Achievement::Check(1, 0, 0, 0).size(), expected);
}

TEST_F(AchievementTest, PlayerLevelsAreMarkedButNeverShownAsNewBadges) {
  // Only level 12 is finished, yet all the player levels up to its own are marked: a top level of
  // 12 makes player level 3.
  run.Enter(12);
  run.Finish();
  EXPECT_EQ(Achievement::AllAwarded(), "player_level_1,player_level_2,player_level_3");
  EXPECT_THAT(Achievement::Check(12, 1, 0, 0), testing::IsEmpty());
}

TEST_F(AchievementTest, AThoroughPlayerEarnsEveryOneAndEveryItem) {
  for (int number = 1; number <= LAST_LEVEL; ++number) {
    run.Enter(number);
    if (!run.level.Minigame()) run.TakeAllGold();
    // Every sixth token brings loot, so multiples of 6 leave no remainder. Level 5 gives 18 VHS, 0
    // cassette and 12 cartridge tokens.
    run.TakeTokens(6 * (number % 3 + 1), Formats::VHS);
    run.TakeTokens(6 * (number % 5), Formats::Cassette);
    run.TakeTokens(6 * (number % 4 + 1), Formats::Cartridge);
    if (number == 9) Achievement::FindBySortName("wall_cleared").Add();
    ASSERT_TRUE(run.Finish());
    const RunCounts found = RunCounts::Of(run.items);
    Achievement::Check(number, found.vhsTapes, found.cassettes, found.cartridges);
  }
  // One call returns seven badges at most, so a further one, with no new finds, takes up any left
  // waiting after the last level.
  Achievement::Check(LAST_LEVEL, 0, 0, 0);

  EXPECT_EQ(CultureItem::TotalRemaining(), 0);
  EXPECT_EQ(
      Base::DB().Scalar<std::string>({"SELECT group_concat(name) FROM achievements WHERE award_count = 0"}),
      Achievement::SOLID_GOLD);
  EXPECT_EQ(Achievement::FindBySortName("wall_cleared").viewed, 1);
}

}  // namespace
}  // namespace Models
