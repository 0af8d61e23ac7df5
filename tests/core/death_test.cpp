/*
 * Plays through deaths in a level: when the continue panel comes up, what its answers do, and
 * where and with what a respawn begins. LoseUntilAsked brings the panel up and Answer presses one
 * of its buttons and waits for the new spawn. The manager's death count and last checkpoint
 * outlive the reload that follows a death, so the tests set or read them across it.
 */
#include "controller/follow_camera.h"
#include "core/clock.h"
#include "core/continue.h"
#include "core/time_keeper.h"
#include "engine/render/camera.h"
#include "engine/storage/database.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "support/heard.h"
#include "support/level_test.h"
#include "ui/play_time.h"

namespace {

class DeathTest : public LevelTest {
 protected:
  void LoseUntilAsked() {
    // With two deaths already counted, the next loss is the third and raises the panel.
    Manager().deathCount = 2;
    Lose();
    RunFrames(1);
  }
  Vantor::Continue& Panel() { return The<Vantor::Continue>("Continue Panel"); }
  void Answer(void (Vantor::Continue::*button)()) {
    (Panel().*button)();
    RunFrames(1);
    AwaitSpawn();
  }
};

using CheckpointTest = LevelTest;

}  // namespace

TEST_F(DeathTest, TheThirdDeathAsksAndOnlyYesStartsTheCountAgain) {
  Play();
  const auto asked = [&] {
    Lose();
    return Shown("Continue Panel");
  };
  EXPECT_FALSE(asked());
  EXPECT_FALSE(asked());
  ASSERT_TRUE(asked());
  // Retry leaves the count as it is, so the very next death asks again. Yes clears it, which gives
  // two deaths without a question before the third asks.
  Answer(&Vantor::Continue::Retry);
  ASSERT_TRUE(asked());
  Answer(&Vantor::Continue::Yes);
  EXPECT_FALSE(asked());
  EXPECT_FALSE(asked());
  EXPECT_TRUE(asked());
}

TEST_F(DeathTest, KillPlayerCostsTheRunnerALifeButTheClockKillsOutright) {
  Play();
  Manager().KillPlayer(true);
  Manager().CountdownComplete(Vantor::CountdownTypes::TotalTimeExpired);
  EXPECT_EQ(Runner().lives, 2);
  RunTo(300);

  // He still has lives in hand here, yet this expiry ends in a counted death.
  Manager().CountdownComplete(Vantor::CountdownTypes::GameTimeExpired);
  EXPECT_TRUE(RunUntil([] { return Manager().deathCount == 1; }));
}

TEST_F(DeathTest, APitKillsOnTheEasySettingToo) {
  Engine::Prefs().SetInt(Prefs::DIFFICULTY, 0);
  // Without the usual ground this strip is all there is, and he runs off its end.
  Play("[{use: ground, at: [-200, 0], width: 400}]", {.ground = false});
  EXPECT_TRUE(RunUntil([] { return Manager().deathCount == 1; }));
}

TEST_F(DeathTest, TheCountTakesTenRealSecondsStandsInAPauseAndGivesUpToAMenuInNormalTime) {
  Play();
  Manager().noText = true;
  Heard& heard = Heard::Listen();
  LoseUntilAsked();
  EXPECT_FALSE(Manager().ShowPanel(Panels::LOW, 5));
  ASSERT_TRUE(Vantor::TimeKeeper::Instance().Frozen());
  const auto shown = [&] { return The<Vantor::Countdown>("Continue Panel").Get<Engine::Text>()->text; };

  // The game is frozen, so the count must go by real time: after 9.5 seconds it shows 1 and has
  // beeped ten times, once for each number from 10 down.
  RunSeconds(9.5f);
  EXPECT_EQ(shown(), "1");
  EXPECT_EQ(heard.Count("Timer Beep"), 10);
  const std::string level = Engine::Scenes().SceneName();
  // A full pause, unlike the near-freeze behind the panel, stops the count. Three seconds here
  // change nothing, and the 0.6 after it bring the total to 10.1, just past the end.
  Vantor::TimeKeeper::Instance().Pause();
  RunSeconds(3);
  EXPECT_EQ(shown(), "1");
  EXPECT_EQ(Engine::Scenes().SceneName(), level);
  Vantor::TimeKeeper::Instance().AlmostFreeze();
  RunSeconds(0.6f);
  EXPECT_EQ(Engine::Scenes().SceneName(), Scenes::MAIN_MENU);
  EXPECT_EQ(Engine::Time().Scale(), 1);
}

TEST_F(DeathTest, SkippingSpendsOneOfThreeSkips) {
  Play();
  Engine::Prefs().SetInt("total_skips_used", 3);
  LoseUntilAsked();
  Panel().Skip();
  EXPECT_FALSE(Engine::Scenes().LoadPending());

  // With two of three used, this skip is the last one: level 1 is marked as skipped, level 2
  // becomes current and HasSkip turns false.
  Engine::Prefs().SetInt("total_skips_used", 2);
  Panel().Skip();
  EXPECT_EQ(Manager().currentLevel.number, 2);
  EXPECT_EQ(Models::Level::Load(1).status, Models::Status::SKIPPED);
  EXPECT_FALSE(Manager().HasSkip());
}

TEST_F(DeathTest, ASkipThatCannotBeSavedIsNotSpentAndLoadsNothing) {
  Play();
  LoseUntilAsked();
  // Makes every update of the players table fail. The level's status lies in another table, so
  // finding it unchanged shows that no half of the skip was kept.
  Models::Base::DB().Execute(
      {"CREATE TEMP TRIGGER refuse BEFORE UPDATE ON players BEGIN SELECT RAISE(ABORT, 'no'); END"});
  Panel().Skip();
  EXPECT_EQ(Engine::Prefs().GetInt("total_skips_used"), 0);
  EXPECT_FALSE(Engine::Scenes().LoadPending());
  EXPECT_EQ(Models::Level::Load(1).status, Models::Status::PLAYED);
}

TEST_F(CheckpointTest, ARespawnPicksUpThePlaceTheViewAndTheTime) {
  Play("[{use: checkpoint, at: [1800, 0]}]");
  RunTo(1850);
  // A copy, because touching the checkpoint again after a respawn rewrites the manager's record.
  const Vantor::Checkpoint stored = *Manager().lastCheckpoint;
  // Well above zero, so that a timer which started over could not pass the comparison below.
  ASSERT_GT(stored.time, 2.5f);

  // Each respawn touches the checkpoint again, which must not lose its time.
  for (int death = 0; death < 2; ++death) {
    RunTo(2400);
    Lose();
    EXPECT_NEAR(X(), stored.playerPosition.x, 15);
    // The record holds the reloaded scene's runner and camera, not those of the scene that stored it.
    EXPECT_EQ(Manager().lastCheckpoint->player, Manager().player);
    EXPECT_EQ(Manager().lastCheckpoint->cam, Engine::Ref(&Manager().camera->Object()));
    EXPECT_NEAR(Manager().timer->ToFloat(), stored.time, 0.1f);
    EXPECT_TRUE(Runner().IsRunning());
    EXPECT_EQ(The<Engine::Text>("Words/Level").text, "");
    RunFrames(10);
    EXPECT_GE(Manager().kzCam->Position().x, stored.camPosition.x);
  }
}

TEST_F(CheckpointTest, AHaltingCheckpointRespawnsHimWaiting) {
  Play("[{use: stop-point, at: [600, 0], checkpoint: true}]");
  RunSeconds(2);
  Lose();
  RunSeconds(1);
  EXPECT_NEAR(X(), 600, 80);
  // The respawn leaves him standing at the stop point, and it takes a slide to send him on.
  Slide();
  RunTo(900);
}

TEST_F(CheckpointTest, AnotherLevelsCheckpointCountsForNothing) {
  Play("[{use: checkpoint, at: [600, 0]}]");
  RunTo(700);
  // Only the current level changes here; the record of level 1 still exists but must give no
  // offset. Playing level 2 then drops the record itself.
  Manager().currentLevel = Models::Level::Load(2);
  EXPECT_EQ(Manager().CheckpointOffset(), 0);

  Play("[]", {.number = 2});
  EXPECT_FALSE(Manager().lastCheckpoint);
  EXPECT_LT(X(), 20);
}
