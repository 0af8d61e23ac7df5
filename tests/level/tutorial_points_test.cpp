/*
 * Checks the lessons and hints that halt the runner or flash a button until he presses it. The
 * tests step to just before and just after the three-second mark, at 2.8 s and 3.2 s, to pin down
 * when a flash begins and when presses count. What was already taught is kept in the preferences,
 * which outlast a scene load, so several tests load or play a level again to see whether a prompt
 * returns.
 */
#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/preferences.h"
#include "models/abilities.h"
#include "support/level_test.h"

class TutorialTest : public LevelTest {
 protected:
  // The animator's state is named after its button, as in "JumpButtonFlash".
  bool Flashing(const std::string& button) { return The<Engine::Animator>(button).InState(button + "Flash"); }
  static bool Halted() { return Runner().state == Vantor::Player::States::Stopped; }
};

TEST_F(TutorialTest, TheSlideLessonBringsTheButtonHoldsItForThreeSecondsAndIsNeverGivenAgain) {
  Play("[{use: ability-point, at: [600, 0]}]", {.number = 3, .allAbilities = false});
  EXPECT_FALSE(Shown("SlideButton"));
  ASSERT_TRUE(RunUntil(Halted));
  RunSeconds(2.8f);
  EXPECT_TRUE(Shown("SlideButton") && Shown("Ability Panel"));
  // At 2.8 s even the right button must not end the stop; after 3.2 s the slide does, while a jump
  // still leaves him halted.
  Slide();
  EXPECT_TRUE(Halted());
  RunSeconds(0.4f);
  EXPECT_TRUE(Flashing("SlideButton"));
  Jump();
  EXPECT_TRUE(Halted());
  Slide();
  RunFrames(3);
  EXPECT_TRUE(Runner().IsSliding());
  EXPECT_FALSE(Shown("Ability Panel") || Flashing("SlideButton"));

  // The same scene again, now with the lesson recorded: the point's sprite is off, and he reaches
  // 1000 without a press.
  Engine::Scenes().LoadSceneNow(Engine::Scenes().SceneName());
  AwaitSpawn();
  EXPECT_FALSE(The<Engine::SpriteRenderer>("Ability Point").Enabled());
  RunTo(1000);
}

// The jump lesson flashes nothing, and the rewind's flashes the slide button while only a jump ends the stop.
TEST_F(TutorialTest, EveryLessonEndsWithItsButton) {
  struct Lesson {
    const char* ability;
    const char* flashes;
    // slide picks the press that ends the stop; onlyJumpEndsIt has a slide tried first, which must
    // leave him halted.
    bool slide, onlyJumpEndsIt;
  };
  for (const Lesson& lesson : {Lesson{"Jump", "", false, true},
                               {"DoubleJump", "JumpButton", false, false},
                               {"SlideKill", "SlideButton", true, false},
                               {"JumpOnHead", "JumpButton", false, false},
                               {"Backflip", "SlideButton", true, false},
                               {"DiveBomb", "JumpButton", false, false},
                               {"KickSwitch", "SlideButton", true, false},
                               {"SledgeHammer", "JumpButton", false, true},
                               {"KindWinder", "SlideButton", false, true}}) {
    SCOPED_TRACE(lesson.ability);
    Enter(fmt::format("[{{use: ability-point, at: [600, 0], ability: {}}}]", lesson.ability), {.number = 21});
    // The marks of first use are deleted after Enter, so the scene has to be loaded once more for
    // the point to start up without them.
    for (const auto& known : Models::ABILITIES) Engine::Prefs().Delete(known.firstUseKey);
    Engine::Prefs().Delete(Prefs::DID_SLIDE_KILL);
    Engine::Scenes().LoadSceneNow(Engine::Scenes().SceneName());
    AwaitSpawn();
    ASSERT_TRUE(RunUntil(Halted, 2));
    RunSeconds(3.2f);
    // The strings are compared by their text. For "Jump" the expected name is empty, so neither
    // button may flash.
    for (const std::string button : {"JumpButton", "SlideButton"})
      EXPECT_EQ(Flashing(button), button == lesson.flashes) << button;
    if (lesson.onlyJumpEndsIt) {
      Slide();
      RunFrames(3);
      EXPECT_TRUE(Halted()) << "a slide does not end this stop";
    }
    lesson.slide ? Slide() : Jump();
    RunTo(1200);
  }
  EXPECT_EQ(Engine::Prefs().GetInt("didJump"), 0) << "a jump is no first use that he writes down";
}

TEST_F(TutorialTest, APromptThatTheSceneCallsGivesTheButtonsBackAsItFlashes) {
  // At 5000 the point is too far off to be touched, so the prompt comes from the FlashJump message
  // alone.
  Play("[{use: ability-point, at: [5000, 0], ability: DoubleJump}]", {.number = 5});
  Runner().disableInput = true;
  // Whatever else is under way: a death sequence ends in a reload, which takes the prompt with it.
  Runner().killing = true;
  Object("Ability Point").Send("FlashJump");
  RunSeconds(2.8f);
  EXPECT_TRUE(Runner().disableInput);
  RunSeconds(0.4f);
  EXPECT_TRUE(Flashing("JumpButton"));
  EXPECT_FALSE(Runner().disableInput);
}

TEST_F(TutorialTest, AHintIsGivenOnlyAsOftenAsItsTriesAndWaitsForRetries) {
  // The preferences carry over between the three plays, so tries: 2 allows the hint twice and
  // refuses it the third time. The first point would halt him at 300, short of 700, if it did not
  // wait for its levelRetries.
  for (const bool given : {true, true, false}) {
    Play(R"(
      - {use: tutorial-point, at: [300, 0], message: Never, Builder::TutorialPoint: {levelRetries: 3, stop: true}}
      - {use: tutorial-point, at: [600, 0], message: Hop, key: hops, tries: 2})");
    RunTo(700);
    EXPECT_EQ(Flashing("JumpButton"), given);
    EXPECT_EQ(Shown("Low Panel"), given);
  }
  EXPECT_EQ(Engine::Prefs().GetInt("hops"), 2);
}

TEST_F(TutorialTest, AFlashPointFlashesUntilItsEndAndSkipsAMissingButton) {
  // Both points stand at 300, so the one whose button is missing must not keep the other from
  // flashing.
  Play("[{use: flash-point, at: [300, 0]}, {use: flash-point, at: [300, 0], button: Slide}]");
  RunTo(700);
  EXPECT_TRUE(Flashing("JumpButton"));
  RunTo(1000);
  EXPECT_FALSE(Flashing("JumpButton"));
}
