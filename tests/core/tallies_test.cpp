/*
 * Checks that a counter tallies the enemies and coins in a level's Moving, Silver and Gold groups,
 * and that Times adds up clock time and counters over a stretch. The counter tests build scenes
 * from the strings below. Play leaves the Manager's counter filled, while after Load a counter
 * shows zeros until it is told to look. The Times tests use a plain object beside the scene's
 * running clock.
 */
#include "core/tallies.h"

#include "models/base.h"
#include "support/level_test.h"

namespace {

using CounterType = Vantor::Counter::CounterType;

// Two groups of enemies, one of three and one of one, three silver coins and a gold one.
constexpr const char* MOVING =
    "{name: Moving, children: [{name: Pack, children: [{name: A}, {name: B}, {name: C}]},"
    " {name: Crab, children: [{name: Claw}]}]}";
constexpr const char* SILVER = "{name: Silver, children: [{name: S1}, {name: S2}, {name: S3}]}";
constexpr const char* GOLD = "{name: Gold, children: [{name: G1}]}";
const std::string GROUPS = fmt::format("[{}, {}, {}]", MOVING, SILVER, GOLD);

class CounterTest : public LevelTest {
 protected:
  // The expectations rely on this order: enemies, coins, silver, gold, then AllCoinCount. GROUPS
  // gives 2, 4, 3, 1, 4.
  static std::vector<int> Counts(const Vantor::Counter& counter) {
    return {counter.Count(CounterType::Enemy), counter.Count(CounterType::Coin),
            counter.Count(CounterType::Silver), counter.Count(CounterType::Gold), counter.AllCoinCount()};
  }
  static Vantor::Counter& ManagersCounter() { return *Manager().Get<Vantor::Counter>(); }
};

using TimesTest = SceneTest;
using testing::ElementsAre;

TEST_F(CounterTest, TheManagerCountsTheGroupsOfTheLevelAsItBegan) {
  Play(GROUPS);
  EXPECT_THAT(Counts(ManagersCounter()), ElementsAre(2, 4, 3, 1, 4));

  // A coin that is gone no longer counts, but a group that has been put away still does.
  Object("S1").Destroy();
  Object("Gold").SetActive(false);
  RunFrames(1);
  EXPECT_THAT(Counts(ManagersCounter()), ElementsAre(2, 3, 2, 1, 3));

  // The groups went with their level, and a scene without the interface looks for none.
  Load(GROUPS);
  Manager().PrepareUIObjects(true);
  EXPECT_THAT(Counts(ManagersCounter()), ElementsAre(0, 0, 0, 0, 0));
}

TEST_F(CounterTest, ALevelWithoutOneOfTheGroupsCountsNothing) {
  const std::pair<const char*, std::string> levels[] = {{"Moving", fmt::format("[{}, {}]", SILVER, GOLD)},
                                                        {"Silver", fmt::format("[{}, {}]", MOVING, GOLD)},
                                                        {"Gold", fmt::format("[{}, {}]", MOVING, SILVER)}};
  // The other two groups are present in each level, so five zeros show that one absent group
  // empties the whole tally.
  for (const auto& [missing, level] : levels) {
    Play(level);
    EXPECT_THAT(Counts(ManagersCounter()), ElementsAre(0, 0, 0, 0, 0)) << missing;
  }
}

// Three children in Pack and one in Crab make 4 enemies, where the default counts the 2 groups
// themselves.
TEST_F(CounterTest, OneLayerDeepCountsTheEnemiesInEachGroup) {
  Load(fmt::format("[{{name: Tally, Vantor::Counter: {{oneLayerDeep: true}}}}, {}, {}, {}]", MOVING, SILVER,
                   GOLD));
  Vantor::Counter& counter = The<Vantor::Counter>("Tally");
  EXPECT_THAT(Counts(counter), ElementsAre(0, 0, 0, 0, 0)) << "before it looked";
  counter.FindGroups();
  EXPECT_THAT(Counts(counter), ElementsAre(4, 4, 3, 1, 4));
}

TEST_F(TimesTest, AStretchAddsToWhatItHadAndBeginningItAgainStartsFromNothing) {
  Vantor::Times times;
  // End adds to these values: 4 + 0.5 for the clock, 1.5 + 1 for counterUsed and 2 + 1 for
  // nCounters.
  times.Initialize("then", "later", 4, 1.5f, 2);
  times.End(1, 1, 0.5f);
  EXPECT_EQ(times.realWorldStart, "then");
  EXPECT_NE(times.realWorldEnd, "later");
  EXPECT_EQ(times.clockUsed, 4.5f);
  EXPECT_EQ(times.counterUsed, 2.5f);
  EXPECT_EQ(times.nCounters, 3);

  times.Begin();
  EXPECT_EQ(times.realWorldStart, times.realWorldEnd);
  EXPECT_THAT(times.realWorldStart, testing::StartsWith(Models::Base::Now().substr(0, 10)));
  EXPECT_EQ(times.clockUsed, 0);
  EXPECT_EQ(times.counterUsed, 0);
  EXPECT_EQ(times.nCounters, 0);
}

// The three seconds before the second Load drop out. The first End is given no clock time and
// takes the 2 seconds since that Load; the second adds its own 0.5, which makes 2.5.
TEST_F(TimesTest, WithoutAClockTimeAStretchTakesTheTimeSinceTheSceneLoaded) {
  Load("[]");
  RunSeconds(3);
  Load("[]");
  Vantor::Times times;
  times.Begin();
  RunSeconds(2);
  times.End(0.25f, 1);
  times.End(0, 1, 0.5f);
  EXPECT_FLOAT_EQ(times.clockUsed, 2.5f);
  EXPECT_EQ(times.counterUsed, 0.25f);
  EXPECT_EQ(times.nCounters, 2);
  EXPECT_GE(times.realWorldEnd, times.realWorldStart);
}

}  // namespace
