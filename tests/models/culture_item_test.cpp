/*
 * Checks the catalogue of culture items and how owned ones are paged, described and timed. The
 * catalogue test reads stored data only, while tests of owned items must finish a run first, since
 * the runner holds its finds in memory until Finish saves them.
 */
#include "models/records_fixture.h"

namespace Models {
namespace {

using CultureItemTest = RecordsTest;

TEST_F(CultureItemTest, EveryPlatformLevelHasOneGoldItemOfEachFormatFromItsOwnYear) {
  for (const Level& level : Level::LoadLevels()) {
    EXPECT_EQ(std::ssize(CultureItem::GoldForLevelNumber(level.number)), level.gold_total) << level.name;
    for (const Formats format : {Formats::VHS, Formats::Cassette, Formats::Cartridge}) {
      // Minigames are the exception: there the lookup must come back empty for each format.
      EXPECT_EQ(CultureItem::GoldForLevelNumber(level.year, format, level.number, 1).has_value(),
                !level.Minigame());
      EXPECT_GE(CultureItem::TotalForYear(level.year, format), 20);
    }
  }
}

TEST_F(CultureItemTest, PagesRunThroughTheOwnedItemsInOrder) {
  // Thirty tokens make five cassettes: one full page of 3 and a rest of 2.
  run.TakeTokens(5 * 6);
  run.Finish();
  const auto first = CultureItem::PlayerItems("1980", Formats::Cassette, 0, "funny_title", 3);
  const auto second = CultureItem::PlayerItems("1980", Formats::Cassette, 3, "funny_title", 3);
  ASSERT_EQ(first.size(), 3u);
  ASSERT_EQ(second.size(), 2u);
  // The strict comparison also catches an item repeated at the page break.
  EXPECT_LT(first.back().funny_title, second.front().funny_title);
}

TEST_F(CultureItemTest, TheByLineNamesTheArtistOrElseTheDirector) {
  CultureItem film = CultureItem::GetByTitle("1980", Formats::VHS, "Drip of Doom");
  EXPECT_EQ(film.Details(), "THE NIGHT PLUMBER BY HAL BRUNSWICK 1980");
  film.artist = "";
  EXPECT_EQ(film.ByLine(), " BY ");
  EXPECT_EQ(CultureItem().ByLine(), "");
}

TEST_F(CultureItemTest, TheTimeTextIsIso8601) {
  // Seven decimals and a numeric offset are required, so a trailing Z would not match.
  EXPECT_THAT(Base::Now(),
              testing::MatchesRegex(R"([0-9]{4}(-[0-9]{2}){2}T[0-9:]{8}\.[0-9]{7}[-+][0-9]{2}:[0-9]{2})"));
}

TEST_F(CultureItemTest, APickUpTimeKeepsAllItsSixtyFourBits) {
  // Read before the pick-up, so that the saved time must lie between two readings of the same
  // clock.
  const std::int64_t before = Base::NowInTicks();
  run.TakeGold(Formats::VHS);
  ASSERT_TRUE(run.Finish());
  EXPECT_GT(before, 600'000'000'000'000'000);
  EXPECT_THAT(CultureItem::PlayerItems().at(0).pick_up_time,
              testing::AllOf(testing::Ge(before), testing::Le(Base::NowInTicks())));
}

}  // namespace
}  // namespace Models
