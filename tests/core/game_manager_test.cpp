/*
 * Exercises the game manager and what it steers: panels, shared sounds, music, the clock, the
 * speed of time, scene loads and the start of the game. Level tests fill a scene through Play or
 * Load and call the manager directly. Start-up tests call Start on the game itself, and some
 * replace the whole game to see what survives. Progress lives in the database and preferences,
 * while the speed of time, the clock and an earthquake are put back by each load.
 */
#include <fstream>

#include "core/clock.h"
#include "core/tallies.h"
#include "core/time_keeper.h"
#include "engine/base/application.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/database.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "models/abilities.h"
#include "models/player.h"
#include "support/heard.h"
#include "support/level_test.h"
#include "support/temporary_folder.h"

using Vantor::TimeKeeper;

using GameManagerTest = LevelTest;
using StartUpTest = SceneTest;

TEST_F(GameManagerTest, OnePanelShowsAtATimeAndShowingItAgainKeepsItsTimer) {
  Play();
  Manager().ShowPanel(Panels::LOW, 5);
  Manager().ShowPanel(Panels::DEATH, 1);
  EXPECT_FALSE(Shown("Low Panel"));

  // The second request is accepted but its 0.1 seconds are ignored. The first timer of one second
  // goes on, so the panel is still up at 0.9 seconds and gone at 1.1.
  RunSeconds(0.6f);
  EXPECT_TRUE(Manager().ShowPanel(Panels::DEATH, 0.1f));
  RunSeconds(0.3f);
  EXPECT_TRUE(Shown("Death Panel"));
  RunSeconds(0.2f);
  EXPECT_FALSE(Shown("Death Panel"));
}

// A line of text or a death after the finish must not take away the only buttons on.
TEST_F(GameManagerTest, NothingAfterTheFinishTakesItsPanelAway) {
  Play();
  RunSeconds(3);
  const int lives = Runner().lives;
  Manager().EndLevel(true);
  ASSERT_TRUE(Shown("Level End Panel"));
  // The refusal comes back as false, so a caller can tell that its panel was not shown.
  EXPECT_FALSE(Manager().ShowPanel(Panels::LOW, 1.5f));
  EXPECT_FALSE(Manager().ShowPanel(Panels::DEATH, 1));
  EXPECT_TRUE(Shown("Level End Panel"));
  EXPECT_FALSE(Shown("Low Panel"));

  // Whoever ended the level, the runner is past harm: a shot still in flight could send him back into it.
  Manager().KillPlayer(true);
  RunSeconds(3);
  EXPECT_EQ(Runner().lives, lives);
  EXPECT_TRUE(Shown("Level End Panel"));
}

TEST_F(GameManagerTest, AnEmptyLootPoolPaysPointsInstead) {
  Play();
  // With every item already owned there is nothing left to hand out, so GetLoot returns MaxedOut
  // and the text tells of points.
  Models::Base::DB().Execute({"UPDATE culture_items SET amount = 1"});
  EXPECT_EQ(Manager().GetLoot(Models::CultureItem::Formats::VHS), Models::CultureItem::Formats::MaxedOut);
  EXPECT_EQ(Score(), 85);
  EXPECT_EQ(The<Engine::Text>("Low Panel").text, "+100");
  RunSeconds(2.6f);
  EXPECT_EQ(The<Engine::Text>("Low Panel").text, "");
}

TEST_F(GameManagerTest, ASharedSoundPlaysFromTheFirstRequestToTheLastHoweverOftenItWasStopped) {
  Heard& heard = Heard::Listen();
  for (int round = 1; round <= 2; ++round) {
    // A stop with no request open must not push the count below zero. From zero, two plays make 2
    // and start the sound once; the next stop leaves 1 and the sound goes on; the last leaves 0
    // and stops it. Had the first stop counted, the sums would be off by one from the first round
    // on.
    Manager().StopSound("Spaceship");
    Manager().PlaySound("Spaceship");
    Manager().PlaySound("Spaceship");
    Manager().StopSound("Spaceship");
    EXPECT_EQ(heard.Count("Spaceship"), round);
    EXPECT_EQ(heard.stopped.size(), round - 1);
    Manager().StopSound("Spaceship");
    EXPECT_EQ(heard.stopped.size(), round);
  }
}

TEST_F(GameManagerTest, ALevelOpensWithItsTitleAndItsMusic) {
  Heard& heard = Heard::Listen();
  const std::tuple<int, const char*, const char*, const char*> cases[] = {
      {1, "SUNSET SPRINT", "", "1980/1"}, {14, "ANTENNA ALLEY", "1981", "1981/2"}};
  for (const auto& [number, title, year, music] : cases) {
    Play("[]", {.number = number});
    EXPECT_EQ(The<Engine::Text>("Words/Level").text, title);
    EXPECT_EQ(The<Engine::Text>("Words/Year").text, year);
    EXPECT_EQ(heard.music, music);
  }
}

TEST_F(GameManagerTest, EverySceneLoadRestoresTimeTheClockAndMagnetism) {
  Play();
  RunSeconds(1);
  // Everything a load has to restore is disturbed first: magnetism, an earthquake, the fast speed
  // and a pause on top of it.
  Manager().magneticMinigame = false;
  Manager().Earthquake(10);
  TimeKeeper::Instance().Fast();
  TimeKeeper::Instance().Pause();

  Load("[]");
  EXPECT_EQ(Engine::Time().Scale(), 1);
  EXPECT_FALSE(TimeKeeper::Instance().Frozen());
  EXPECT_EQ(Manager().clock->introTimer, 5);
  EXPECT_TRUE(Manager().magneticMinigame);
  EXPECT_FALSE(Manager().earthquake);
}

TEST_F(GameManagerTest, ResumeRestoresTheSpeedModeAndLetsTheMusicGoOn) {
  Heard& heard = Heard::Listen();
  Play();
  const int starts = heard.musicStarts;
  TimeKeeper::Instance().Fast();
  TimeKeeper::Instance().Pause();
  EXPECT_TRUE(heard.mix.musicPaused);

  TimeKeeper::Instance().Resume(false);
  // Back to the fast speed of 1.5 and not to 1. The number of music starts is unchanged, so the
  // tune went on from where it was paused instead of beginning again.
  EXPECT_EQ(Engine::Time().Scale(), 1.5f);
  EXPECT_FALSE(heard.mix.musicPaused);
  EXPECT_EQ(heard.musicStarts, starts);
}

TEST_F(GameManagerTest, TheClockClicksFourTimesInItsIntroAndSixInItsCountdown) {
  Vantor::Clock& clock = *Manager().clock;
  const auto clicksUntil = [&](const std::function<bool()>& over) {
    int clicks = 0;
    // Asks the clock once for each frame and adds up the frames on which it clicks, so a click
    // that lasted longer than one frame would make the sum too high.
    for (; !over(); RunFrames(1)) clicks += clock.Click();
    return clicks;
  };
  clock.Begin();
  EXPECT_EQ(clicksUntil([&] { return !clock.Intro(); }), 4);
  EXPECT_EQ(clock.timer, 30);
  clock.StartCountdown(6);
  EXPECT_EQ(clicksUntil([&] { return clock.countdownTimer <= 0; }), 6);

  // The countdown has run out by now. Gaining points brings it back to six seconds and ends the
  // counting down.
  Vantor::Score::Instance().Add(13);
  EXPECT_EQ(clock.Seconds(), 6);
  EXPECT_FALSE(clock.CountingDown());
}

TEST_F(GameManagerTest, TheScoresCountdownTestAndResetGoBySixSecondsWhateverTheClocksOwnLength) {
  Load("[{name: Long, Vantor::Clock: {countdownTimer: 10}}]");
  Vantor::Clock& clock = The<Vantor::Clock>("Long");
  clock.StartCountdown(10);
  // Starting from 10, two seconds leave 8, which is still above six and does not count as counting
  // down. After 4.5 seconds 5.5 are left and it does. The reset then gives six, not this clock's
  // own ten.
  RunSeconds(2);
  EXPECT_FALSE(clock.CountingDown());
  RunSeconds(2.5f);
  ASSERT_TRUE(clock.CountingDown());
  clock.ResetCountdown();
  EXPECT_EQ(clock.countdownTimer, 6);
}

TEST_F(GameManagerTest, ALevelWithNoInterfacePlayerOrLevelObjectStillBeginsAndEnds) {
  // The scene holds only the level loader, so each call below has to cope with whatever it would
  // otherwise show or move. The win at the end must be saved all the same.
  Load("[{Builder::LoadScene: {levelNumber: 1}}]");
  RunFrames(1);
  Manager().Begin();
  Manager().PrepareUI();
  Manager().Checkpoint(true, 0, false, 0);
  Manager().KillPlayer(true);
  Manager().EndGame();
  Manager().DeathPanel("BOGUS");
  Manager().EndLevel(true);
  EXPECT_EQ(Models::Level::Load(1).wins, 1);
}

TEST_F(GameManagerTest, AnUnplayedMinigameDoesNotBlockTheNextYear) {
  // Level 9 is the minigame that closes 1980 and level 10 opens 1981. Reaching 9 is enough to open
  // 10 without playing the minigame; reaching 8 is not.
  for (const auto& [reached, open] : {std::pair(8, false), std::pair(9, true)}) {
    Models::Player::ReachLevel(reached);
    Load("[{Builder::FixMinigameLevels: {}}]");
    RunFrames(1);
    EXPECT_EQ(!Models::Level::Load(10).Locked(), open) << reached;
  }
}

TEST_F(StartUpTest, OnlyTheFirstStartShowsTheIntroAndThereIsOneManager) {
  Load("[]", Scenes::INTRO);
  for (const auto& [restarts, scene] : {std::pair(0, Scenes::INTRO), std::pair(1, Scenes::MAIN_MENU)}) {
    // The second pass starts the same game again. It finds the count of restarts stored by the
    // first, goes to the menu instead of the intro, and must not add a second manager.
    game->Start();
    RunFrames(2);
    EXPECT_EQ(Engine::Prefs().GetInt("Restarts", -1), restarts);
    EXPECT_EQ(Engine::Scenes().SceneName(), scene);
    EXPECT_EQ(Engine::Scenes().FindAll<Vantor::GameManager>().size(), 1);
  }
}

// The keeper found in one world is gone with it, and the next world's is found in its place.
TEST_F(StartUpTest, TheTimeKeeperIsFoundAgainInAFreshWorld) {
  for (int world = 0; world < 2; ++world) {
    // Replacing the game destroys the first world and its keeper. An address remembered from there
    // would dangle, so the keeper is compared with the one on the new manager.
    if (world > 0) game.emplace(App::Options{.editor = true});
    game->Start();
    RunFrames(2);
    TimeKeeper& keeper = TimeKeeper::Instance();
    EXPECT_EQ(&keeper, Vantor::Game().Get<TimeKeeper>().Get());
    keeper.AlmostFreeze();
    EXPECT_TRUE(keeper.Frozen());
  }
}

TEST_F(StartUpTest, LostPreferencesGiveBackTheMovesOfTheLevelsDone) {
  const TemporaryFolder folder;
  // Tears the old game down before building the next over the same folder, so each start reads its
  // files as a newly launched program would.
  const auto start = [&] {
    game.reset();
    game.emplace(App::Options{.saveFolder = folder.path, .editor = true});
    game->Start();
    RunFrames(2);
  };
  start();
  Models::Player::ReachLevel(21);
  // The game has to be gone before its preferences file is overwritten, or it could still hold or
  // write it.
  game.reset();
  std::ofstream(folder.path / "preferences.db") << "certainly not a database";
  start();
  for (const auto& [ability, earned] : {std::pair(Prefs::CAN_SLIDE, 1), std::pair(Prefs::CAN_DOUBLE_JUMP, 1),
                                        std::pair(Prefs::CAN_FLIP, 1), std::pair(Prefs::CAN_DIVEBOMB, 0)}) {
    EXPECT_EQ(Engine::Prefs().GetInt(ability), earned) << ability;
  }
  // Exactly one notice, which names the copy the damaged file was set aside as.
  EXPECT_THAT(Engine::Notices().waiting,
              testing::ElementsAre(testing::AllOf(testing::HasSubstr("preferences.db.damaged-1"),
                                                  testing::Not(testing::HasSubstr("settings")))));
  // A start that finds them sound leaves them as they are; one that finds none gives the moves back too.
  Engine::Prefs().SetInt(Prefs::CAN_FLIP, 0);
  RunFrames(1);
  start();
  EXPECT_EQ(Engine::Prefs().GetInt(Prefs::CAN_FLIP), 0);
  game.reset();
  // Only the preferences are lost. The level reached is stored elsewhere, and the moves are worked
  // out from it again.
  std::filesystem::remove(folder.path / "preferences.db");
  start();
  EXPECT_EQ(Engine::Prefs().GetInt(Prefs::CAN_FLIP), 1);
}

TEST_F(GameManagerTest, AScenesOwnWiringReachesTheManagerItsClocksAndTheRunnersColours) {
  // The scene calls the manager by method name, with a colour as text, with a number and with no
  // argument, so each of the three forms must reach its method.
  Play(R"(
    - at: [600, 0]
      BoxCollider: {size: [50, 500], trigger: true}
      Builder::PlayerContact:
        onTouch:
          - {on: GameManager, call: ColorizePlayer, with: "#ff0000"}
          - {on: GameManager, call: StartCountdown, with: 50}
          - {on: GameManager, call: Slow})");
  RunTo(650);
  EXPECT_EQ(The<Engine::SpriteRenderer>("Torso").color, (Engine::Color{1, 0, 0, 1}));
  EXPECT_NEAR(Manager().clock->countdownTimer, 50, 1);
  EXPECT_EQ(Engine::Time().Scale(), 0.5f);
}

TEST_F(GameManagerTest, FinishingALoadTakesTheLoadingScreenAwayAndSpawnsTheRunner) {
  Play();
  // He is halted first, so that running on to 600 below can only come from the spawn that
  // FinishLoad sets off.
  Runner().StopRunning(true);
  Manager().ShowLoadingNow();
  Manager().FinishLoad();
  RunSeconds(0.6f);
  EXPECT_FALSE(Manager().loadingScreen->Active());
  EXPECT_FALSE(Runner().Controlled());
  RunTo(600);
}

TEST_F(GameManagerTest, EachYearBeginsAtItsFirstLevel) {
  // Each year has nine levels, so a year begins at 9 * (year - 1980) + 1: for 1983 that is 9 * 3 +
  // 1 = 28. A name that is no year gives 0.
  const std::pair<const char*, int> cases[] = {{"1980", 1},  {"1981", 10}, {"1982", 19},
                                               {"1983", 28}, {"1984", 37}, {"Settings", 0}};
  for (const auto& [year, first] : cases) {
    Manager().currentWorld = year;
    EXPECT_EQ(Manager().FirstLevelForCurrentWorld(), first) << year;
  }
}
