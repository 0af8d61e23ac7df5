/*
 * Works the display over a running level: buttons, pause and result menus, counters, clocks, text
 * writers and random phrases. Tests either play an empty level or load a few objects by hand, then
 * act through a tap, a key, an event or a value set directly. Unlike the helpers that wait, Tap
 * here runs no time at all, so a test has to step the game itself before it looks at the effect.
 */
#include <set>

#include "core/clock.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "engine/ui/touches.h"
#include "minigames/minigame_player.h"
#include "support/heard.h"
#include "support/level_test.h"
#include "ui/phrase.h"
#include "ui/play_time.h"
#include "ui/text_writer.h"

namespace {

using Engine::Key;
using testing::ElementsAre;

class HudTest : public LevelTest {
 protected:
  // Press and release are both reported before the frame runs, so the game must notice a key that
  // is up again by then.
  void Strike(Key key) {
    Engine::Input().ReportKey(key, true);
    Engine::Input().ReportKey(key, false);
    RunFrames(1);
  }

  void Tap(std::string_view name) {
    EXPECT_EQ(Engine::Touches().Tap(name), Engine::TouchRouter::TapResult::Tapped) << name;
  }

  std::string TextOf(std::string_view path) { return The<Engine::Text>(path).text; }
};

TEST_F(HudTest, TheButtonsMoveTheRunner) {
  // From level 4 on the slide button is there even for a player who has not slid yet.
  Play("[]", {.number = 4});
  RunSeconds(1);
  Tap("SlideButton");
  RunFrames(2);
  EXPECT_TRUE(Runner().IsSliding());
  // Gives the slide time to end before the jump is asked for.
  RunSeconds(2);
  Tap("JumpButton");
  RunFrames(2);
  EXPECT_GT(Y(), 0);
}

// An arcade button finds its player by the name of the player's object: the catcher and the paddle by theirs,
// and the invaders' ship by any other.
TEST_F(HudTest, AnArcadeButtonPicksItsPlayerByTheNameOfItsObject) {
  for (const auto& [name, drives] : {std::pair{"Ship", true}, {"Catcher", false}, {"Paddle", false}}) {
    Load(fmt::format(
        "[{{name: {0}, Vantor::LeftRightPlayer: {{bullet: ship-shot, leftBound: -900, rightBound: 900}}}},"
        " {{name: Turn, Vantor::FastButton: {{action: LeftRight, playerObject: {0}}}}}]",
        name));
    RunFrames(2);
    const auto& ship = The<Vantor::ShuttlingPlayer>(name);
    // A press turns the ship round, which shows as the sign of its acceleration. For the other two
    // names the value must stay as it was.
    const int heading = ship.acceleration;
    Object("Turn").Send("OnPointerDown");
    EXPECT_EQ(ship.acceleration, drives ? -heading : heading) << name;
  }
}

TEST_F(HudTest, TheSlideButtonComesWithTheSlide) {
  const struct {
    // Level 2 has no button even after a slide, level 3 has it only after one, and level 4 has it
    // regardless.
    int level, didSlide;
    bool shown;
  } cases[] = {{2, 1, false}, {3, 0, false}, {3, 1, true}, {4, 0, true}};
  for (const auto& [level, didSlide, shown] : cases) {
    Enter("[]", {.number = level});
    // Set after Enter and before the level is loaded, so that it is in place when the level
    // decides on its buttons.
    Engine::Prefs().SetInt(Prefs::DID_SLIDE, didSlide);
    SendEvent(Events::GotoScene(level));
    RunFrames(1);
    EXPECT_EQ(Shown("SlideButton"), shown) << level << ", " << didSlide;
  }
}

TEST_F(HudTest, EscapePausesAndResumingByReturnDoesNotJump) {
  Play();
  RunSeconds(1);
  // Opened before the pause, which has to hide it and later bring it back.
  Manager().AbilityPanel();
  Strike(Key::Escape);
  const float x = X();
  // Space must neither resume the game nor be saved up as a jump.
  Strike(Key::Space);
  RunSeconds(1);
  EXPECT_EQ(X(), x);
  EXPECT_FALSE(Shown("InGameHud") || Shown("Ability Panel"));

  Strike(Key::Return);
  RunSeconds(0.3f);
  EXPECT_GT(X(), x);
  // Return also makes the runner jump, so the press that resumes must not reach him.
  EXPECT_NEAR(Y(), 0, 1);
  EXPECT_TRUE(Shown("InGameHud") && Shown("Ability Panel"));
  EXPECT_FALSE(Shown("PauseMenu"));

  // While the runner takes no input, Escape must not pause either.
  Runner().DisableInput();
  Strike(Key::Escape);
  EXPECT_FALSE(Shown("PauseMenu"));
}

TEST_F(HudTest, LeavingFromThePauseOpensTheMenuAndForgetsThePause) {
  Play();
  Tap("PauseButton");
  Tap("Menu");
  ASSERT_TRUE(RunUntil([&] { return Shown("MainMenu"); }));
  Tap("Level 1");
  AwaitSpawn();
  // A pause still remembered from the level that was left would swallow this tap.
  Tap("PauseButton");
  EXPECT_TRUE(Shown("PauseMenu"));
}

TEST_F(HudTest, NextStartsTheFollowingLevelAndCountsTheTokensOnce) {
  Enter("[]", {.number = 2});  // Stands in for the level that follows.
  Play();
  Manager().currentLevel.tokenCount = 7;
  Manager().EndLevel(true);
  // The player may still be jumping as the level ends, so a press this early must not set off the
  // Next button.
  Strike(Key::Return);
  EXPECT_EQ(Engine::Scenes().SceneIndex(), 1) << "a late jump skipped the result";
  Tap("Next");
  RunFrames(1);
  EXPECT_EQ(Engine::Scenes().SceneIndex(), 2);
  // 14 would mean that the end of the level and the step to the next one had both added the
  // tokens.
  EXPECT_EQ(Models::Player::Load().tokens, 7);
}

TEST_F(HudTest, PlayNextInWorldGoesToTheYearsLastLevelLockedOrNot) {
  Play("[]", {.number = 2});
  // Makes sure that the level is locked, or the test would prove nothing about locked levels.
  ASSERT_TRUE(Models::Level::Load(9).Locked());
  SendEvent("PlayNextInWorld");
  RunFrames(1);
  EXPECT_EQ(Engine::Scenes().SceneIndex(), 9);
  EXPECT_EQ(Engine::Prefs().GetInt(Prefs::CURRENT_LEVEL), 9);
}

TEST_F(HudTest, PausingTwiceStillResumesWithOnePress) {
  Play();
  SendEvent("Pause");
  SendEvent("GoToPauseMenu");
  EXPECT_TRUE(Shown("PauseMenu"));
  EXPECT_EQ(Engine::Time().Scale(), 0);
  SendEvent("Resume");
  EXPECT_EQ(Engine::Time().Scale(), 1);
  // Resuming carries on in the same scene and must not ask for a load.
  EXPECT_FALSE(Engine::Scenes().LoadPending());
}

TEST_F(HudTest, ThePauseMenusPowerUpsResumeTheGame) {
  Play();
  SendEvent("GotoPowerUpMenu");
  SendEvent("PowerUpTurbo");
  EXPECT_EQ(Engine::Time().Scale(), 1);
  EXPECT_TRUE(Runner().Invincible());
  EXPECT_EQ(Runner().currentSpeed, Vantor::Player::Speeds::Double);
  // Long enough for the turbo to run out and the speed to drop back.
  RunSeconds(10.5f);
  EXPECT_EQ(Runner().currentSpeed, Vantor::Player::Speeds::Normal);
}

TEST_F(HudTest, TheCountersFollowTheRunPastForty) {
  Play();
  Manager().vhsCount = 41;
  Manager().currentLevel.AddScore(12450);
  Runner().lives = 2;
  RunSeconds(2.1f);
  EXPECT_EQ(TextOf("VHS Count"), "41");
  EXPECT_EQ(TextOf("Cassette Count"), "0");
  EXPECT_EQ(TextOf("InGameHud/Score"), "12450");
  EXPECT_EQ(TextOf("Lives"), "2");
  EXPECT_EQ(TextOf("Timer"), "02");
}

TEST_F(HudTest, ACountdownBeepsThroughItsLastTenSeconds) {
  Load("[{name: Fuel, Text: {}, Vantor::PlayTime: {countdown: true, downTime: 12}}]");
  Heard& heard = Heard::Listen();
  Vantor::PlayTime& timer = *Manager().timer;
  timer.Begin();
  // 10.1 seconds are left, just short of the first beep.
  RunSeconds(1.9f);
  EXPECT_EQ(heard.Count("Timer Beep"), 0);
  RunSeconds(6.6f);
  // 3.5 seconds are left. The whole seconds from 10 down to 4 have been passed, which makes 7
  // beeps.
  EXPECT_EQ(heard.Count("Timer Beep"), 7);
  timer.AddTime(5);
  RunFrames(1);
  // 3.5 and 5 make 8.5, shown without the fraction. The change of label brings one more beep, the
  // eighth.
  EXPECT_EQ(TextOf("Fuel"), "08");
  EXPECT_EQ(heard.Count("Timer Beep"), 8);
  RunSeconds(9);
  EXPECT_EQ(TextOf("Fuel"), "00");
  EXPECT_FALSE(timer.running);

  timer.time = 83.07f;
  // Whole seconds and then hundredths, not minutes and seconds.
  EXPECT_EQ(timer.DisplayTime(), "83:07");
}

TEST_F(HudTest, TheRunTimeLabelWaitsForATimeSetBackToPassIt) {
  Load("[{name: Run Time, Text: {}, Vantor::PlayTime: {}}]");
  Vantor::PlayTime& timer = *Manager().timer;
  timer.Begin();
  RunSeconds(3.1f);
  EXPECT_EQ(TextOf("Run Time"), "03");
  // The label still says 03. The checks below fall at 3.5 and 4.1 seconds of the new time, on
  // either side of the step to 04.
  timer.time = 0;
  RunSeconds(3.5f);
  EXPECT_EQ(TextOf("Run Time"), "03");
  RunSeconds(0.6f);
  EXPECT_EQ(TextOf("Run Time"), "04");
}

TEST_F(HudTest, TheLevelClockIsLargeAtBothEndsAndKillsWhenItRunsOut) {
  Play("[{use: hud/level-clock}]");
  const Engine::Text& face = The<Engine::Text>("Level Clock");
  RunSeconds(0.5f);
  EXPECT_EQ(face.text, "5");
  const float large = face.fontSize;
  RunSeconds(5);
  EXPECT_EQ(face.text, "29");
  EXPECT_EQ(face.fontSize, large / 2);
  // Skips the long middle part. The clock then counts its last five in large type, as it did its
  // first.
  Manager().clock->timer = 0;
  RunSeconds(0.5f);
  EXPECT_EQ(face.text, "5");
  EXPECT_EQ(face.fontSize, large);
  ASSERT_TRUE(RunUntil([&] { return !Exists("Level Clock"); }));
  EXPECT_TRUE(Runner().killing);
}

TEST_F(HudTest, OnlyTheLastWriterIsClearedUnlessOneFadesByItself) {
  Load(
      "[{each: [Fading, Earlier, Last], name: $item, Vantor::TextWriter: {}, children: [{name: Shadow, Text: "
      "{}}]}]");
  The<Vantor::TextWriter>("Fading").RewriteAndFade("one", 1);
  The<Vantor::TextWriter>("Earlier").Rewrite("two");
  // Written last, so this is the text that gets cleared. Earlier has lost that place and keeps its
  // own, while Fading needs no place because it was given a time of its own.
  The<Vantor::TextWriter>("Last").Rewrite("three");
  const auto texts = [&] { return std::vector{TextOf("Fading"), TextOf("Earlier"), TextOf("Last")}; };
  RunSeconds(2);
  EXPECT_THAT(texts(), ElementsAre("", "two", "three"));
  RunSeconds(1);
  EXPECT_THAT(texts(), ElementsAre("", "two", ""));
}

// Kept on purpose: a panel's writer that wakes while a text is up must not call off the clearing of that
// text.
TEST_F(HudTest, AWriterThatWakesLaterLeavesTheLastTextToBeCleared) {
  Load(
      "[{name: First, Text: {}, Vantor::TextWriter: {}}, {name: Later, active: false, Text: {}, "
      "Vantor::TextWriter: {}}]");
  The<Vantor::TextWriter>("First").Rewrite("one");
  RunSeconds(1);
  Object("Later").SetActive(true);
  RunSeconds(2);
  EXPECT_EQ(TextOf("First"), "");
}

TEST_F(HudTest, AnInsultIsDressedUpOnlyAsItAllows) {
  std::set<std::string> said;
  // So many draws that, if they are spread at all evenly, each of the 78 phrases counted below
  // turns up.
  for (int i = 0; i < 10000; ++i) said.insert(Vantor::Phrase::Rand(false));
  EXPECT_THAT(said,
              testing::IsSupersetOf({"GNARLY", "TOTALLY GNARLY!", "GNARLY DUDE!", "BUG OFF DUDE!", "AS IF"}));
  EXPECT_EQ(said.size(), 60 + 7 * 2 + 4);
}

}  // namespace
