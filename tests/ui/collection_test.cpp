/*
 * Opens the screens around the levels and reads what the player could see there: the collection,
 * the shelves, the summary after a run, badges, profile and menu extras. State comes from runs won
 * through Win or from SQL written straight to the database. A screen is then opened by an event,
 * worked by tapping buttons by name, and judged by its labels and by the sounds heard. Open, Tap
 * and AwaitSummary let game time pass, and tests of timing depend on those amounts.
 */
#include "engine/storage/database.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/screens.h"
#include "engine/ui/text.h"
#include "engine/ui/touches.h"
#include "support/heard.h"
#include "support/level_test.h"

namespace {

using enum Models::CultureItem::Formats;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The screens around the levels, as the game ships them.
class ScreensTest : public LevelTest {
 protected:
  using Formats = Models::CultureItem::Formats;

  // Goes past the models, so the tests run it before the screen or the end of level that reads the
  // changed rows.
  static void Sql(const std::string& statement) { Models::Base::DB().Execute({statement}); }

  void Open(const std::string& event) {
    SendEvent(event);
    RunSeconds(1);
  }

  // Fails the test when the button cannot be tapped. The 0.4 seconds it runs count towards any
  // delay that a test measures afterwards.
  void Tap(std::string_view name) {
    EXPECT_EQ(Engine::Touches().Tap(name), Engine::TouchRouter::TapResult::Tapped) << name;
    RunSeconds(0.4f);
  }

  // Gold and score go straight into the current level, as the scene holds no items to pick up.
  // Time runs before EndLevel because it becomes the finish time that the summary judges.
  void Win(int number, const std::vector<Formats>& gold = {}, int score = 0) {
    Play("[]", {.number = number});
    for (const Formats format : gold) Manager().currentLevel.AddCollectorsItem(format, 1, 1);
    Manager().currentLevel.AddScore(score);
    RunSeconds(runSeconds);
    Manager().EndLevel(true);
    RunSeconds(1);
  }

  // A failed ASSERT leaves only this helper, so the calling test still runs on after the failure.
  void AwaitSummary() {
    SendEvent("LoadMainMenu");
    ASSERT_TRUE(RunUntil([] { return Engine::Screens().IsVisible("InventorySummary"); }));
    RunSeconds(0.5f);
  }

  // Reads the label even while it is hidden, unlike Texts, so a test that needs it on show must
  // also ask Shown.
  std::string TextOf(std::string_view path) { return The<Engine::Text>(path).text; }

  // What can be read under that object.
  std::vector<std::string> Texts(std::string_view path) {
    std::vector<std::string> texts;
    for (const auto& label : Object(path).GetAllInChildren<Engine::Text>()) {
      // Hidden and empty labels are left out, so an exact match on the result also proves that
      // nothing else can be read there.
      if (label->Object().ActiveInHierarchy() && !label->text.empty()) texts.push_back(label->text);
    }
    return texts;
  }

  // How long Win plays before it ends the level. The summary tests change it to make a run slower
  // or faster than an earlier one.
  float runSeconds = 0.5f;
};

using BrowserTest = ScreensTest;

TEST_F(BrowserTest, PagesRunInTitleOrderAndOnlyANewFormatReturnsToTheFirst) {
  Sql("UPDATE culture_items SET amount = 1 WHERE year = '1982'");
  const Heard& heard = Heard::Listen();
  Open("ShowCollection");
  EXPECT_EQ(heard.Count("Movement"), 2) << "it opens on its year and then on its format";
  EXPECT_TRUE(Shown("Nothing Yet"));
  Tap("Cassette Tab");
  Tap("82");
  EXPECT_FALSE(Shown("Nothing Yet") || Shown("Previous"));
  EXPECT_EQ(TextOf("Cassette Tab/Count"), "21");
  const auto first = Texts("Cassette Rack");
  // The tab counts 21 cassettes. At 18 to a page, 3 are left for the second page.
  ASSERT_EQ(first.size(), 18u);
  EXPECT_TRUE(std::ranges::is_sorted(first));

  Tap("Next");
  ASSERT_EQ(Texts("Cassette Rack").size(), 3u);
  // The order carries on over the page break and does not start again on each page.
  EXPECT_GT(Texts("Cassette Rack").front(), first.back());
  EXPECT_FALSE(Shown("Next"));
  // Leaving the year and coming back keeps the second page, hence 3 titles again and not 18.
  Tap("81");
  Tap("82");
  EXPECT_EQ(Texts("Cassette Rack").size(), 3u);

  // Twenty videos are exactly two pages.
  Tap("VHS Tab");
  // The cassettes were on their second page, but a new format starts on its first, which has
  // nothing before it.
  EXPECT_FALSE(Shown("Previous") || Shown("Cassette Rack"));
  Tap("Next");
  EXPECT_EQ(Texts("VHS Rack").size(), 10u);
  EXPECT_FALSE(Shown("Next"));
  Tap("Previous");
  EXPECT_FALSE(Shown("Previous"));
}

TEST_F(BrowserTest, AGoldItemIsMarkedOnItsSlotItsCardAndTheList) {
  Win(1, {Cassette});
  Open("ShowCollection");
  Tap("Cassette Tab");
  // The tint is what marks a gold item on its slot.
  EXPECT_EQ(The<Engine::Image>("Cassette 1").color, Engine::Color(1, 0.92f, 0.7f, 1));
  Tap("Cassette 1");
  EXPECT_THAT(Texts("Item Card"),
              ElementsAre("1980", "Sand in the Synthesizer", "Marzipan Alibi", HasSubstr("actual beach")));
  EXPECT_TRUE(Shown("Gold Star") && Shown("Sleeve/Cassette"));
  EXPECT_FALSE(Shown("Sleeve/VHS"));
  Tap("Close");
  Tap("List");
  // The asterisk at the front marks the line as gold.
  EXPECT_EQ(TextOf("Lines"), "*1980 TAPE Gritty Pop\n");
}

TEST_F(BrowserTest, TheListOfNothingCollectedIsEmpty) {
  Open("ShowCollection");
  Tap("List");
  EXPECT_EQ(TextOf("Lines"), "");
}

using ShelvesTest = ScreensTest;

TEST_F(ShelvesTest, NewGoldDropsInHalfASecondApartAndTheSummaryFollows) {
  Win(1, {VHS});
  Win(2, {Cassette, VHS, Cartridge});
  Heard& heard = Heard::Listen();
  SendEvent("LoadMainMenu");
  RunSeconds(0.3f);
  // The samples fall at 0.3, 0.8, 1.3 and 1.8 seconds and so on. The first finds only the tape
  // from the earlier run, and the next three find one more item each. Two further samples show
  // that the summary keeps back for a while after the last drop.
  for (const size_t items : {1, 2, 3, 4, 4, 4}) {
    EXPECT_EQ(Texts("Shelves 1980").size(), items);
    EXPECT_FALSE(Shown("InventorySummary"));
    RunSeconds(0.5f);
  }
  EXPECT_TRUE(Shown("InventorySummary"));
  // Four items but three sounds, as the one from the first run was already collected before the
  // latest win.
  EXPECT_EQ(heard.Count("Collect Item"), 3);
  EXPECT_THAT(Texts("Shelves 1980/VHS Tapes"), ElementsAre("Drip of Doom", "Slowest Monster Ever"));
}

TEST_F(ShelvesTest, GoldGoesOnTheShelfOfItsOwnYearAndIsStillThereAtTheNextLoad) {
  Win(10, {Cassette});
  // Level 10 belongs to 1981, so a shelf picked by the current world would be the wrong one.
  Manager().currentWorld = "1980";
  AwaitSummary();
  // The shelf in view is the one at x 0. Tapping Later below brings the next year there.
  EXPECT_EQ(Object("Shelves 1981").Position().x, 0);
  const auto dropped = Texts("Shelves 1981");
  EXPECT_EQ(dropped.size(), 1u);
  EXPECT_THAT(Texts("Shelves 1980"), IsEmpty());

  Open("LoadMainMenu");
  Tap("Shelves");
  EXPECT_EQ(Texts("Shelves 1981"), dropped);
  Tap("Later");
  EXPECT_EQ(Object("Shelves 1982").Position().x, 0);
}

// What was collected before drops onto the shelf at once, without a sound, when the shelves are opened.
TEST_F(ShelvesTest, ItemsAlreadyCollectedDropInSilentlyAsTheShelvesOpen) {
  Win(10, {Cassette});
  Manager().currentWorld = "1980";
  AwaitSummary();
  Open("LoadMainMenu");
  Heard& heard = Heard::Listen();
  Tap("Shelves");
  // Tap has already run 0.4 seconds, so this height is taken on the way down and the cassette must
  // still sink below it.
  const Engine::SceneObject& cassette = Object("Shelves 1981/Cassettes/Cassette 1");
  const float falling = cassette.LocalPosition().y;
  RunSeconds(1.2f);
  EXPECT_LT(cassette.LocalPosition().y, falling);
  EXPECT_EQ(heard.Count("Collect Item"), 0);
}

TEST_F(ShelvesTest, TheShelvesPutTheSummaryAwayAsTheyArrive) {
  Open("LoadMainMenu");
  // Puts the summary up without a win, so that only the arrival of the shelves can take it away.
  Engine::Screens().ShowNow("InventorySummary");
  Open("ShowInventory");
  EXPECT_FALSE(Shown("InventorySummary"));
}

TEST_F(ShelvesTest, AShelfHoldsTenAtMost) {
  // Only one format is collected, so the labels counted for the whole year are those of a single
  // shelf.
  Sql("UPDATE culture_items SET amount = 1, required = 1 WHERE year = '1980' AND format = 1");
  Open("LoadMainMenu");
  Tap("Shelves");
  EXPECT_EQ(Texts("Shelves 1980").size(), 10u);
}

using SummaryTest = ScreensTest;

TEST_F(SummaryTest, TheMessageGoesFromFirstWinThroughRetriesToReplays) {
  // The order matters, as all the runs are on one save and each builds on those before. Gold adds
  // up over the first four: after VHS two items are missing, after Cartridge just the cassette,
  // which is then named, and after Cassette none, so no replay is offered. Next come a record
  // score, a run of 1 second against the earlier 3, and a run that beats neither.
  const struct {
    std::vector<Formats> gold;
    int score;
    float seconds;
    testing::Matcher<std::string> message;
    bool offersReplay;
  } runs[] = {
      {{}, 0, 3, HasSubstr("One level down"), true},
      {{VHS}, 0, 3, HasSubstr(" 2 gold items"), true},
      {{Cartridge}, 0, 3, AllOf(HasSubstr("\"Gritty Pop\""), HasSubstr("album")), true},
      {{Cassette}, 0, 3, HasSubstr("all three"), false},
      {{}, 12345, 3, HasSubstr("highest score for the level so far, 12,345 points!"), false},
      {{}, 0, 1, HasSubstr("speed record with a time of 1.0"), false},
      {{}, 7, 3, HasSubstr("0 items and scored 07.\n\nYour high score for the level was 12,345."), false},
  };
  for (const auto& run : runs) {
    runSeconds = run.seconds;
    Win(1, run.gold, run.score);
    AwaitSummary();
    EXPECT_THAT(Texts("Bubble"), ElementsAre(run.message));
    EXPECT_EQ(Shown("Buttons/Replay"), run.offersReplay);
    EXPECT_TRUE(Shown("Buttons/Next") && Shown("Play On"));
  }
  // The total takes the level's best score. The last run's 7 neither replaces it nor makes it
  // 12,352.
  EXPECT_EQ(TextOf("Total Score"), "12,345");

  Tap("Next");
  EXPECT_TRUE(Shown("Sign-off"));
  EXPECT_FALSE(Shown("Generic Messages"));
  RunSeconds(0.3f);
  EXPECT_FALSE(Shown("Buttons/Next"));
  EXPECT_TRUE(Shown("Play On"));
}

TEST_F(SummaryTest, EveryLevelHasAPageAndOneWithoutStillGetsTheRest) {
  Win(1, {VHS});
  SendEvent("LoadMainMenu");
  RunFrames(2);
  for (int number = 1; number <= Models::LAST_LEVEL; ++number)
    EXPECT_TRUE(Exists(fmt::format("Messages/{}", number))) << number;
  // Taken out before the summary comes up, which must then manage with no message for this level
  // while still showing its name and its gold.
  Object("Messages/1").Destroy();
  RunSeconds(3);
  EXPECT_THAT(Texts("Bubble"), IsEmpty());
  EXPECT_EQ(TextOf("Level Name"), "Sunset Sprint");
  // Under each format, child 1 marks gold that is held and child 0 gold that is not. Only the VHS
  // was won here.
  EXPECT_TRUE(Shown("Gold/vhs/1") && Shown("Gold/cassette/0"));
  EXPECT_FALSE(Shown("Gold/vhs/0") || Shown("Gold/cassette/1"));
  Object("InventorySummary").Send("HideMessage");
  Tap("Replay");
  // A level's scene index is its number, so 1 means that the level just won was loaded again.
  EXPECT_EQ(Engine::Scenes().SceneIndex(), 1);
}

TEST_F(SummaryTest, AMinigamePlayedAgainHasNoGoldToMiss) {
  runSeconds = 3;
  Win(9, {}, 500);
  // Quicker than the 3 seconds before and with no score, so the next run beats the first in time
  // alone. For a minigame that must not count as a record.
  runSeconds = 1;
  Win(9);
  AwaitSummary();
  EXPECT_THAT(Texts("Bubble"), ElementsAre(HasSubstr("Not bad"))) << "a short game is no speed record";

  Win(9);
  // With the count back at 0 the message changes, though the level has been won three times by
  // now.
  Sql("UPDATE levels SET gold_finishes = 0");
  AwaitSummary();
  EXPECT_THAT(Texts("Bubble"), ElementsAre(HasSubstr("one brick at a time")));
  EXPECT_TRUE(Shown("Gold/vhs/0") && Shown("Gold/cassette/0") && Shown("Gold/cartridge/0")) << "none of none";
}

TEST_F(SummaryTest, AfterABossTheVillainLaughsAndNextLeadsOn) {
  Win(17);
  // Starts listening after the win, so the one laugh counted belongs to the summary.
  Heard& heard = Heard::Listen();
  AwaitSummary();
  RunSeconds(1);
  EXPECT_EQ(heard.Count("Laugh"), 1);
  EXPECT_THAT(Texts("Player Level"), IsEmpty());
  // After an ordinary level Play On stands beside Next from the start. Here it appears only once
  // Next has been tapped.
  EXPECT_FALSE(Shown("Play On") || Shown("Buttons/Replay"));
  Tap("Next");
  EXPECT_FALSE(Shown("Messages/17/Initial"));
  EXPECT_TRUE(Shown("Play On"));
}

TEST_F(SummaryTest, APlayerLevelIsRevealedInStepsOnlyWhileItIsNew) {
  Win(4);
  AwaitSummary();
  // Together with the half second in AwaitSummary this is about 0.7 seconds in, after the badge
  // and before the title.
  RunSeconds(0.2f);
  EXPECT_TRUE(Shown("Rank 2/Badge"));
  EXPECT_FALSE(Shown("Rank 2/Title"));
  RunSeconds(0.5f);
  EXPECT_TRUE(Shown("Rank 2/Title"));
  Win(4);
  AwaitSummary();
  // No extra wait this time. At the point where the title was still missing on the first occasion
  // it is already there, as the level is no longer new.
  EXPECT_TRUE(Shown("Rank 2/Title"));
}

TEST_F(SummaryTest, TheRatingIsAskedForOnceAtLevelsThreeToFifteenUntilThePlayerRates) {
  // The level won, whether the one that it opens brings the prompt, and the answer.
  const struct {
    // The cases share one save. Winning 1 opens level 2, which is too early. Winning 2 opens 3,
    // the first to ask, and winning it again opens nothing new. Winning 14 opens 15, the last to
    // ask, and it does so because the earlier answer was only to postpone. After the rating
    // neither 5 nor 17 asks.
    int number;
    bool asks;
    const char* answer;
  } cases[] = {{1, false, ""},     {2, true, "Postpone"}, {2, false, ""},
               {14, true, "Rate"}, {5, false, ""},        {17, false, ""}};
  for (const auto& [number, asks, answer] : cases) {
    Win(number);
    AwaitSummary();
    ASSERT_EQ(Exists("Rate Prompt"), asks) << number;
    if (!asks) continue;
    EXPECT_THAT(Texts("Rate Prompt"),
                ElementsAre("Digging Glorvane?", "Throw us some stars, bro!", "Later", "Rate it up"));
    Tap(answer);
    EXPECT_FALSE(Exists("Rate Prompt"));
  }
}

using BadgesTest = ScreensTest;

TEST_F(BadgesTest, SolidGoldIsShownOnceAndALoneBadgeOpensByItself) {
  Win(1, {Cassette, VHS});
  Play();
  // With the others gone the run can earn just this badge, and a badge alone on the panel shows
  // its description under its name.
  Sql("DELETE FROM achievements WHERE sort_name != 'solid_gold'");
  // Adds the one format that the first run lacked. The gold is complete over two runs, not within
  // one.
  Manager().currentLevel.AddCollectorsItem(Cartridge, 1, 1);
  Manager().EndLevel(true);
  // On the panel as it opens.
  EXPECT_THAT(Texts("Achievements"), ElementsAre("SOLID GOLD", "Solid gold for 1980.1"));
  Win(1);
  EXPECT_THAT(Texts("Achievements"), IsEmpty());
}

TEST_F(BadgesTest, ALoneBadgeForASetOfItemsWaitsToBeOpenedEvenWithNoItemToList) {
  Play();
  Sql("DELETE FROM achievements WHERE sort_name != 'collect_001'");
  Sql("DELETE FROM achievement_items");
  // With these values the badge is earned by a run that collected nothing.
  Sql("UPDATE achievements SET match_type = 2, match_count = 0");
  Manager().EndLevel(true);
  RunSeconds(1);
  // The name alone means that the badge is still closed. An open one would add its description, as
  // in the test above.
  EXPECT_THAT(Texts("Achievements"), ElementsAre("Finders Keepers"));
}

TEST_F(BadgesTest, WhatARunEarnsIsOnItsPanelAndThenInTheProfile) {
  Win(1, {Cassette});
  EXPECT_THAT(Texts("Achievements"), ElementsAre("Finders Keepers", "Your first find!"));
  Open("ShowProfile");
  // The profile leaves its badges closed, so only their names can be read.
  EXPECT_THAT(Texts("Badges"), ElementsAre("Finders Keepers", "Off the Couch"));
  EXPECT_FALSE(Shown("More") || Shown("No Badges"));
}

TEST_F(BadgesTest, PagesWrapAndTakeAnOpenListWithThem) {
  // The pattern takes sort names that begin with "se" or "ye". With wall_cleared that makes 13
  // badges, a page of 10 and one of 3.
  Sql("UPDATE achievements SET award_count = 1 WHERE sort_name GLOB '[sy]e*' OR sort_name = 'wall_cleared'");
  Sql("UPDATE culture_items SET amount = 1");
  Open("ShowProfile");
  const auto first = Texts("Badges");
  EXPECT_EQ(first.size(), 10u);
  Tap("set_gherkin");
  EXPECT_THAT(TextOf("Item List"), HasSubstr("* The First Pickle\n"));
  Tap("More");
  // The list belongs to a badge on the page that was left, so it must not stay open over the new
  // page.
  EXPECT_FALSE(Shown("Item List"));
  EXPECT_EQ(Texts("Badges").size(), 3u);
  Tap("More");
  EXPECT_EQ(Texts("Badges"), first);
}

using ProfileTest = ScreensTest;

TEST_F(ProfileTest, OnlyTheMovesNotYetLearntAreShadows) {
  Engine::Prefs().SetInt(Prefs::CAN_SLIDE, 1);
  Engine::Prefs().SetInt(Prefs::CAN_FLIP, 1);
  Open("ShowProfile");
  Tap("Moves Tab");
  for (const auto& [move, learnt] : {std::pair{"Slide", true},
                                     {"Double Jump", false},
                                     {"Slide Tackle", false},
                                     {"Flip", true},
                                     {"Dive Bomb", false}}) {
    // Black as the tint blots the picture out to a shadow, and white shows it as it is.
    EXPECT_EQ(Object(move).Find("Image")->Get<Engine::Image>()->color, learnt ? Engine::WHITE : Engine::BLACK)
        << move;
  }
}

TEST_F(ProfileTest, TheRecordTablesFollowTheChosenYears) {
  // Reaching level 11 opens 1981, so the records of levels 1 and 10 come from two different years.
  Models::Player::ReachLevel(11);
  Sql("UPDATE levels SET wins = 1, high_score = 0, fastest_time = 0.5 WHERE number = 1");
  Sql("UPDATE levels SET wins = 1, high_score = 4200, fastest_time = 41.256 WHERE number = 10");
  Open("LoadMainMenu");
  Open("ShowLeaderboard");
  EXPECT_TRUE(Shown("Years Table"));
  EXPECT_FALSE(Shown("Level Panel") || Shown("Scores Table"));
  EXPECT_EQ(TextOf("Scores Table/Data"), "1981.1     4200\n1980.1        0\n");
  // Times run from the fastest, scores from the highest. 41.256 is rounded to 41.26, and half a
  // second is written without its leading zero.
  EXPECT_EQ(TextOf("Times Table/Data"), "1980.1      .50\n1981.1    41.26\n");

  // The last year to be put out leaves the tables as they were.
  for (const char* year : {"80", "82", "83", "84", "81"}) Tap(year);
  // All five years start out chosen, and 81 is tapped last. Its row stays, although the year
  // itself is now off.
  EXPECT_EQ(TextOf("Scores Table/Data"), "1981.1     4200\n");
  EXPECT_EQ(TextOf("Gold Table/Data").substr(0, 5), "1981.");
  // This table does not follow the choice: 1980 was put out and still has its row.
  EXPECT_EQ(TextOf("Years Table/Data"), "  1980    FAIL\n");
  Tap("84");
  // 84 is now the only year chosen and has no wins. A row for 1981 here would mean that its tap
  // had been lost.
  EXPECT_EQ(TextOf("Scores Table/Data"), "");
}

TEST_F(ProfileTest, AYearTappedInTheFrameThatOpensTheRecordsIsTaken) {
  Models::Player::ReachLevel(11);
  Sql("UPDATE levels SET wins = 1, high_score = 10 WHERE number IN (1, 10)");
  Open("LoadMainMenu");
  Open("ShowProfile");
  // Taps through the router and not through the helper, which would run 0.4 seconds between the
  // two. Here both land before the next frame.
  for (const char* button : {"Records Tab", "80"})
    EXPECT_EQ(Engine::Touches().Tap(button), Engine::TouchRouter::TapResult::Tapped) << button;
  RunFrames(1);
  EXPECT_EQ(TextOf("Scores Table/Data").substr(0, 5), "1981.");
  // One line end is one row, so the row for 1980 is gone.
  EXPECT_EQ(std::ranges::count(TextOf("Scores Table/Data"), '\n'), 1);
}

using MenuExtrasTest = ScreensTest;

TEST_F(MenuExtrasTest, TheCabinetGoesRoundItsMachinesAndLoadsAMinigameSceneStraightAway) {
  Open("LoadMainMenu");
  // Some value other than 0, to show below that going to a minigame leaves the count alone.
  Manager().deathCount = 2;
  const int currentLevel = Engine::Prefs().GetInt(Prefs::CURRENT_LEVEL);
  Tap("Arcade");
  // Left of the first machine comes the last, as this cabinet has no memorabilia machine.
  for (const char* title : {"BUCKET BRIGADE", "MIDNIGHT CHOPPER", "JUKEBOX", "OUT OF ORDER"}) {
    Tap("Previous Machine");
    EXPECT_EQ(TextOf("Machine Title"), title);
  }
  // The last step back ended on the machine that is out of order. Starting it only writes to the
  // log, and the cabinet stays open.
  Tap("Start");
  EXPECT_THAT(messages, testing::Contains("Play"));
  EXPECT_TRUE(Shown("Cabinet"));
  // Four steps undo the ones above and return to the first machine, and the fifth reaches the
  // second.
  for (int step = 0; step < 5; ++step) Tap("Next Machine");
  EXPECT_EQ(TextOf("Machine Title"), "STATIC ATTACK");

  Tap("Start");
  EXPECT_EQ(Engine::Scenes().SceneName(), "1981_9") << "even on a fresh save";
  EXPECT_EQ(Manager().deathCount, 2);
  EXPECT_EQ(Engine::Prefs().GetInt(Prefs::CURRENT_LEVEL), currentLevel);
}

TEST_F(MenuExtrasTest, TheCabinetTitleBlinksASecondOnAndASecondOffAndGoesOnAfterBeingHidden) {
  Open("LoadMainMenu");
  Tap("Arcade");
  RunSeconds(0.5f);
  const bool first = Shown("Machine Title");
  RunSeconds(1);
  EXPECT_NE(Shown("Machine Title"), first);
  Object("ArcadeMenu").SetActive(false);
  // The title must not blink on while hidden. One second of running turns it back to the first
  // state, but if these three counted too, four would have passed and it would look as it did
  // before being hidden.
  RunSeconds(3);
  Object("ArcadeMenu").SetActive(true);
  RunSeconds(1);
  EXPECT_EQ(Shown("Machine Title"), first);
}

TEST_F(MenuExtrasTest, TheAccountPromptBlinksFromHiddenUntilTheAccountIsSeenTo) {
  for (const int seenTo : {0, 1}) {
    // Set before the scene is loaded, so the cue finds the choice already made when it wakes.
    Engine::Prefs().SetInt(Prefs::HIDE_FLASHING_LOGIN, seenTo);
    Load("[{name: Cue, Image: {}, Vantor::BlinkImg: {off: 0.09, on: 0.04}}]");
    std::string seen;
    // The image is read before the frame is run, so the first mark is its state straight after
    // loading.
    for (int frame = 0; frame < 24; ++frame, RunFrames(1))
      seen += The<Engine::Image>("Cue").Enabled() ? '#' : '.';
    // Hidden for 6 frames, shown for 3, and a frame to wind up in.
    EXPECT_EQ(seen, seenTo == 0 ? ".......####......####..." : std::string(24, '.')) << seenTo;
  }
}

TEST_F(MenuExtrasTest, ProgressIsErasedOnlyOnceConfirmedAndTheMenuStillWorks) {
  Win(1, {VHS});
  AwaitSummary();
  Tap("Menu");
  Tap("Settings");
  // Both answers go through the same prompt: Keep must leave the one item in place, and Erase must
  // take it.
  for (const auto& [answer, items] : {std::pair{"Keep", 1}, {"Erase", 0}}) {
    Tap("Reset Progress");
    Tap(answer);
    EXPECT_EQ(Models::CultureItem::TotalCollected(), items);
  }
  EXPECT_FALSE(Engine::Prefs().Has(Prefs::CAN_SLIDE));
  // The open menu has to fall back at once to what a new player gets, with level 2 locked again.
  EXPECT_TRUE(Shown("Level 1"));
  EXPECT_FALSE(Shown("Level 2"));
  Tap("Shelves");
  EXPECT_THAT(Texts("Shelves 1980"), IsEmpty());
}

TEST_F(MenuExtrasTest, TheCollectionIsPointedOutUntilItHasBeenOpened) {
  Engine::Prefs().SetInt(Prefs::PLAY_SEQUENCE, 1);
  Open("LoadMainMenu");
  Models::Player::ReachLevel(3);
  for (const bool pointedOut : {true, false}) {
    Open("LoadMainMenu");
    RunSeconds(3);
    EXPECT_EQ(Shown("Hint/Tag"), pointedOut);
    // In the first pass this tap is what takes the hint away for the second.
    Tap("Collection");
  }
}

TEST_F(MenuExtrasTest, TheHostRehearsesHisPraiseOfASampleRunInTheLog) {
  Load("[{name: Host, Builder::TavoTheMan: {}}]");
  RunFrames(1);
  const auto praise = std::ranges::find_if(
      messages, [&](const std::string& text) { return text.find("favorite") != text.npos; });
  // Stops the test here, as the iterator must not be read when nothing was found.
  ASSERT_NE(praise, messages.end());
  // The wording is picked from several, so the pattern allows each greeting and each phrase. The
  // expression has to match the whole message.
  EXPECT_THAT(*praise,
              testing::MatchesRegex(
                  "(Hey Champ!|Well done!|Way to go!)\n\n(Nice work capturing all the gold on|Good job "
                  "grabbing the gold for|Solid gold work on) Ocean Drive[.]\n\nYou even managed to pick up "
                  "one of my favorite cassettes, .+[.]"));
}

TEST_F(MenuExtrasTest, TheDragThresholdSuitsTheScreenAndTheOpeningPlaysOnce) {
  Engine::Input().dotsPerInch = 300;
  // The same object is loaded twice. The first time the opening holds the scene, and the second
  // time it goes straight on to the main menu.
  for (const char* scene : {"test", "MainMenu"}) {
    Load("[{name: Opening, Vantor::Openning: {}}]");
    RunFrames(2);
    EXPECT_EQ(Engine::Scenes().SceneName(), scene);
  }
  // At 300 dots per inch, 24 pixels are 0.08 of an inch.
  EXPECT_EQ(Engine::Input().dragThreshold, 24);
}

}  // namespace
