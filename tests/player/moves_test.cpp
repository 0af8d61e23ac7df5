/*
 * Drives the real runner frame by frame and checks where he gets to, his state, his counters and
 * the sounds he sets off. Start() loads a new scene, points `runner` at its player and returns
 * once he is under control beyond x = 300. The fixture's Jump() and Slide() press and then run two
 * frames, while runner->Jump() and runner->Slide() press without running any. `heard` lasts for
 * the whole test, so a test that calls Start() in a loop must compare counts, not read them alone.
 */
#include "engine/animation/animator.h"
#include "engine/base/application.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/storage/preferences.h"
#include "support/runner_test.h"

namespace {

using Vantor::Player;
using RunnerMoves = RunnerTest;

// Levels are built to these figures, which docs/making-levels.md lists.
TEST_F(RunnerMoves, ReachWhatLevelsCountOn) {
  struct Case {
    const char* mode;
    float jumpHeight, jumpLength, doubleHeight, doubleLength, flipLength, slideLength;
  };
  // The second press comes at the top, so a double jump rises about twice as high as a single one:
  // in Normal 2 × 260 = 520, against the 518 listed.
  for (const Case& expected : {
           Case{"Normal", 260, 480, 518, 840, 610, 460},
           Case{"Skateboard", 394, 885, 786, 1545, 1140, 690},
           Case{"DoubleSpeed", 581, 1584, 1162, 2772, 2046, 1012},
           Case{"Motorcycle", 877, 2874, 1753, 4969, 3781, 1016},
       }) {
    SCOPED_TRACE(expected.mode);
    Start();
    runner->CallNow(expected.mode);
    RunSeconds(0.5f);
    // Jumps, makes the second press at the top, and gives the flight's length and height.
    const auto fly = [&](void (Player::*atTop)()) {
      // Taken before the press, so that the length includes the two frames Jump() runs.
      const float from = X();
      Jump();
      // Jump() has already lifted him by now. On the ground his vertical speed of 0 would end this
      // wait at once.
      RunUntil([&] { return runner->controller->GetVelocity().y <= 0; });
      // A member of Player, not of the fixture: it presses at the top without running a frame, and
      // Land() then steps the rest of the flight.
      if (atTop) (*runner.*atTop)();
      const float top = Land();
      return Engine::Vec2(X() - from, top);
    };
    // The three flights happen in this order, one after another over the same ground. Each
    // measures from its own start, so the distance already run does not matter.
    const Engine::Vec2 jump = fly(nullptr), doubleJump = fly(&Player::Jump), flip = fly(&Player::Slide);
    const float from = X();
    Slide();
    RunUntil([&] { return !runner->IsSliding(); });

    EXPECT_NEAR(jump.y, expected.jumpHeight, 1);
    EXPECT_NEAR(jump.x, expected.jumpLength, 1);
    EXPECT_NEAR(doubleJump.y, expected.doubleHeight, 1);
    EXPECT_NEAR(doubleJump.x, expected.doubleLength, 1);
    EXPECT_NEAR(flip.x, expected.flipLength, 1);
    EXPECT_NEAR(X() - from, expected.slideLength, 1);
  }
}

TEST_F(RunnerMoves, AKeyAndItsButtonActOnceAndShowWithinTwoFrames) {
  Start();
  Engine::Input().ReportKey(Engine::Key::Return, true);
  Jump();
  EXPECT_GT(Y(), 10);
  EXPECT_TRUE(runner->anim->InState("jump"));
  // Return is still held down. If a held key pressed again, these frames would use up the air
  // jump.
  RunFrames(10);
  EXPECT_EQ(runner->moves, 1);
  EXPECT_FALSE(runner->jumpedInAir);
}

TEST_F(RunnerMoves, AbilitiesAreEarnedByLevelAndRefusedBefore) {
  Start();
  // Start() gave him the double jump. This call takes it back, so the second jump below is
  // refused.
  runner->SetCapabilities(1);
  Slide();
  Jump();
  Jump();
  Slide();
  // "Duck" is the sound of a refusal. The slide on the ground, the second jump and the slide in
  // the air are refused, which makes three; only the first jump counts as a move.
  EXPECT_EQ(heard.Count("Duck"), 3);
  EXPECT_EQ(runner->moves, 1);
  Land();

  runner->SetCapabilities(3);
  runner->SetCapabilities(5);
  // A lower level takes back nothing that was earned: the slide from 3 and the double jump from 5
  // both stay.
  runner->SetCapabilities(1);
  EXPECT_TRUE(runner->canSlide && runner->doubleJump);
  EXPECT_FALSE(runner->canFlip || runner->canDivebomb);
  Jump();
  Jump();
  EXPECT_EQ(Engine::Prefs().GetInt(Prefs::DID_DOUBLE_JUMP), 1);
}

TEST_F(RunnerMoves, BothKeysAtOnceJumpAndAFallingSlideWithoutTheFlipIsDroppedQuietly) {
  // The ground ends at x = 900, so he runs off it soon after the first landing.
  Start("", 900);
  runner->SetCapabilities(1);
  for (const Engine::Key key : {Engine::Key::Return, Engine::Key::Space})
    Engine::Input().ReportKey(key, true);
  RunFrames(2);
  EXPECT_EQ(runner->state, States::Jumping);
  Land();
  RunFrames(2);
  EXPECT_EQ(runner->state, States::Running) << "the slide was cleared with the jump";

  ASSERT_TRUE(RunUntil([&] { return runner->state == States::Falling; }));
  Slide();
  // In a fall the slide is ignored without a sound, while the jump just after it is refused with
  // one.
  EXPECT_EQ(heard.Count("Duck"), 0);
  Jump();
  EXPECT_EQ(heard.Count("Duck"), 1);
  EXPECT_EQ(runner->moves, 1);
}

// Only the first key of the list acts in a frame: one listed before the buttons takes it, one after them
// waits.
TEST_F(RunnerMoves, ADevelopmentKeyPressedWithReturnActsAloneOnlyWhenListedBeforeIt) {
  if (!Engine::DEVELOPMENT_BUILD) GTEST_SKIP() << "a release build has no development keys";
  Start();
  const auto pressWithReturn = [&](Engine::Key key) {
    // Both keys go down before a frame runs, and in the same order for G as for S, so the order of
    // the reports cannot be what decides.
    for (const Engine::Key down : {key, Engine::Key::Return}) Engine::Input().ReportKey(down, true);
    RunFrames(2);
    // Let go, so that Return counts as a new press in the next call.
    for (const Engine::Key up : {key, Engine::Key::Return}) Engine::Input().ReportKey(up, false);
  };
  const bool god = runner->godMode;
  pressWithReturn(Engine::Key::G);
  EXPECT_NE(runner->godMode, god);
  EXPECT_EQ(runner->state, States::Running);
  EXPECT_EQ(runner->moves, 0);

  pressWithReturn(Engine::Key::S);
  EXPECT_EQ(runner->state, States::Jumping);
  EXPECT_FALSE(Vantor::Game().capture);
}

TEST_F(RunnerMoves, PressesWhileLockedOrPausedAreDropped) {
  Start();
  runner->DisableInput();
  // Pressed directly, so no frame runs before the lock is lifted. A press that was kept instead of
  // dropped would act in the five frames at the end.
  runner->Jump();
  runner->EnableInput();
  Engine::Time().SetScale(0);
  runner->Jump();
  Engine::Time().SetScale(1);
  RunFrames(5);
  EXPECT_EQ(runner->moves, 0);
}

TEST_F(RunnerMoves, OnlyTheRightButtonEndsAStop) {
  struct Case {
    bool jumpOnly, tutorial, slideImmediate, pressJump;
    States then;
  };
  // In a plain stop, jump jumps and slide just sets him running. `jumpOnly` makes slide do
  // nothing. The tutorial takes one button alone: jump, or slide if `slideImmediate` is set.
  for (const Case& stop : {
           Case{false, false, false, true, States::Jumping},
           Case{false, false, false, false, States::Running},
           Case{true, false, false, false, States::Stopped},
           Case{false, true, false, true, States::Jumping},
           Case{false, true, false, false, States::Stopped},
           Case{false, true, true, false, States::Sliding},
           Case{false, true, true, true, States::Stopped},
       }) {
    Start();
    runner->StopRunning(true);
    RunSeconds(0.5f);
    runner->jumpOnly = stop.jumpOnly;
    runner->tutorialMode = stop.tutorial;
    runner->slideImmediate = stop.slideImmediate;
    stop.pressJump ? Jump() : Slide();
    // Longer than the 0.2 s by which the tutorial delays its jump.
    RunSeconds(0.3f);
    // The flags print as digits: 0110 is the tutorial waiting for a slide, with slide pressed.
    EXPECT_EQ(runner->state, stop.then)
        << stop.jumpOnly << stop.tutorial << stop.slideImmediate << stop.pressJump;
  }
}

// A slide keeps his body as it is: only the pose lowers the box that dangers feel, and a roof stops him.
TEST_F(RunnerMoves, ASlideLowersWhatDangersFeelButNotHisBody) {
  // The roof spans x from 500 to 1500 and y from 80 to 200. At 600 a second he covers the 200 from
  // Start() in a third of a second, so he already stands against it when he slides.
  Start("- {layer: Ground, at: [1000, 140], BoxCollider: {size: [1000, 120]}}");
  RunSeconds(0.5f);
  Slide();
  RunFrames(1);
  EXPECT_TRUE(runner->anim->InState("slide"));
  // A top below 60 would fit under the roof's 80, but the body's 150 does not.
  EXPECT_LT(The<Engine::BoxCollider>("Standing").Bounds().max.y, 60);
  EXPECT_NEAR(The<Engine::BoxCollider>("Player").Bounds().max.y, 150, 0.1f);
  ASSERT_TRUE(RunUntil([&] { return !runner->IsSliding(); }));
  RunFrames(10);
  EXPECT_TRUE(runner->anim->InState("run"));
  EXPECT_NEAR(The<Engine::BoxCollider>("Standing").Bounds().max.y, 136, 0.1f);
  RunSeconds(1);
  // He is still held in front of the edge at 500, so neither the slide nor getting up let him
  // through.
  EXPECT_NEAR(X(), 475, 1);
}

TEST_F(RunnerMoves, ADiveDropsAtOnceAndLeavesTheNextFlipGliding) {
  Start();
  Jump();
  RunSeconds(0.4f);
  Slide();
  // A slide in the air starts the flip, and a jump during the flip turns it into a dive.
  Jump();
  EXPECT_TRUE(runner->IsDiveBombing());
  EXPECT_LT(runner->controller->GetVelocity().y, -1900);

  // Throws him up again, so that the next flip follows a dive. Any dive speed left over would show
  // as a fall much faster than 400.
  runner->Fling(400, 0);
  RunSeconds(0.5f);
  Slide();
  RunFrames(5);
  EXPECT_EQ(runner->state, States::Spinning);
  EXPECT_GT(runner->controller->GetVelocity().y, -400);
}

// Only a jump from the ground gives the air jump back: running off a ledge after a double jump, he has none.
TEST_F(RunnerMoves, TheAirJumpComesBackWithAJumpFromTheGroundNotWithALanding) {
  // A double jump is 840 long, so from just beyond 300 he lands near 1150, short of the ledge at
  // 1500.
  Start("", 1500);
  Jump();
  Jump();
  Land();
  // Landing leaves the flag set, which is why the jump after the ledge does nothing.
  EXPECT_TRUE(runner->jumpedInAir);
  ASSERT_TRUE(RunUntil([&] { return runner->state == States::Falling; }));
  Jump();
  EXPECT_EQ(runner->state, States::Falling);

  Start("", 1500);
  Jump();
  Jump();
  Land();
  Jump();
  EXPECT_FALSE(runner->jumpedInAir);
}

TEST_F(RunnerMoves, AFlingComesAtMostTwiceASecondAndABounceDownLastsOneFlight) {
  Start();
  runner->Fling(300, 0);
  RunFrames(2);
  // Only two frames after the first fling, so it is ignored. Had it worked, he would rise far
  // above 300.
  runner->Fling(800, 0);
  runner->BounceDown("");
  EXPECT_LT(Land(), 300);
  EXPECT_EQ(runner->controller->m_basic.m_gravity, Player::GRAVITY);

  // Lets the wait between flings run out, so that only `dieing` can stop the next one.
  RunSeconds(0.5f);
  runner->dieing = true;
  runner->Fling(800, 0);
  RunFrames(2);
  EXPECT_TRUE(runner->OnGround());
  runner->dieing = false;
  // Only dying stops a fling; the beat before it does not.
  runner->killing = true;
  // Two frames after the refused fling, and it works: a refusal does not start the wait again.
  runner->Fling(800, 0);
  RunFrames(2);
  EXPECT_NEAR(Land(), 800, 20);
}

// The tutorial's jump comes 0.2 s after the press and gives the buttons back, even if a death beat began.
TEST_F(RunnerMoves, TheTutorialsDelayedJumpComesWhateverHappensMeanwhile) {
  Start();
  runner->StopRunning(true);
  RunSeconds(0.5f);
  runner->tutorialMode = true;
  Jump();
  EXPECT_FALSE(runner->Controlled());
  runner->killing = true;
  // Read after the press, so the move is shown to count when the jump comes, not when the button
  // goes down.
  const int moves = runner->moves;
  RunSeconds(0.25f);
  EXPECT_EQ(runner->moves, moves + 1);
  EXPECT_EQ(runner->state, States::Jumping);
  EXPECT_FALSE(runner->disableInput);
}

TEST_F(RunnerMoves, TheAbilityPanelShowsOffTheMoveOfItsLevel) {
  struct Case {
    int level, jumps;
    bool slides;
  };
  for (const Case& panel :
       {Case{3, 0, true}, Case{7, 0, true}, Case{5, 2, false}, Case{8, 1, false}, Case{4, 0, false}}) {
    SCOPED_TRACE(panel.level);
    Start();
    Vantor::Game().currentLevel.number = panel.level;
    // Sounds from earlier rounds are still in the list, so only the difference counts.
    const int jumps = heard.Count("Jump");
    runner->ContinueWithAbility();
    RunSeconds(0.25f);
    EXPECT_EQ(runner->IsSliding(), panel.slides);
    // By now just the first jump has come. Level 5 gives 1 here and 2 half a second later, level 8
    // gives 1 both times, level 4 none.
    EXPECT_EQ(heard.Count("Jump") - jumps, std::min(panel.jumps, 1));
    RunSeconds(0.5f);
    EXPECT_EQ(heard.Count("Jump") - jumps, panel.jumps);
  }
}

TEST_F(RunnerMoves, ALadderHoldsHimUntilHeJumps) {
  Start(
      "- {at: [900, 290], BoxCollider: {size: [40, 600], trigger: true}, KzLadder: {m_autoCatch: true, "
      "delayedStart: true}}");
  // No button has been pressed, so only climbing can take him above 200.
  ASSERT_TRUE(RunUntil([&] { return Y() > 200; }));
  EXPECT_EQ(runner->state, States::Climbing);
  Jump();
  EXPECT_FALSE(runner->ladder);
  Land();
  EXPECT_GT(X(), 1200);
}

TEST_F(RunnerMoves, SpeedAndJumpReturnToNormal) {
  Start();
  Jump();
  const float normalHeight = Land();
  for (const char* mode : {"HalfSpeed", "DoubleSpeed", "SuperJump", "Skateboard", "Motorcycle", "Moonwalk"}) {
    SCOPED_TRACE(mode);
    Start();
    runner->CallNow(mode);
    RunFrames(5);
    // HalfSpeed and DoubleSpeed are ended by NormalSpeed(), the other four by Normal().
    std::string_view(mode).ends_with("Speed") ? runner->NormalSpeed() : runner->Normal();
    // The steering needs a frame to bring the air speed back in line with the run speed.
    RunFrames(1);
    EXPECT_NEAR(runner->controller->m_basic.m_runSpeed, 600, 0.01f);
    EXPECT_NEAR(runner->controller->m_basic.m_maxAirSpeed, 600, 0.01f);
    Jump();
    EXPECT_NEAR(Land(), normalHeight, 0.02f);
  }
}

// Once the skateboard has raised his speed, going back to normal from any speed above it lowers it again.
TEST_F(RunnerMoves, TheSkateboardsSpeedIsTakenOffAgainAfterEveryFastRide) {
  Start();
  // No frame runs in this test, so the figures are what the calls themselves leave behind.
  runner->Skateboard();
  EXPECT_EQ(runner->controller->m_basic.m_runSpeed, 900);
  runner->Normal();
  EXPECT_EQ(runner->controller->m_basic.m_runSpeed, 600);
  runner->Motorcycle();
  EXPECT_NEAR(runner->controller->m_basic.m_runSpeed, 1320, 0.01f);
  runner->Normal();
  // The skateboard multiplies by 1.5, from 600 to 900. Taking that off after the motorcycle, when
  // it had not been added again, leaves 600 / 1.5 = 400.
  EXPECT_NEAR(runner->controller->m_basic.m_runSpeed, 400, 0.01f);
  runner->Skateboard();
  EXPECT_NEAR(runner->controller->m_basic.m_runSpeed, 400, 0.01f)
      << "only a run speed of exactly 600 is raised";
}

TEST_F(RunnerMoves, EveryDashEndsWithHimRunningAtHisOwnSpeed) {
  // Two seconds of plain running at 600 would cover 1200. Only the second dash has to beat that;
  // the other two may lose ground on the way.
  for (const auto& [dash, reposition, least] :
       {std::tuple{"Dash", "", 600.0f}, {"DoDash", "true", 1600.0f}, {"DoDash", "false", 500.0f}}) {
    SCOPED_TRACE(std::string(dash) + reposition);
    Start();
    const float from = X();
    runner->CallNow(dash, Engine::Node::Of(reposition));
    RunSeconds(2);
    EXPECT_GT(X() - from, least);
    EXPECT_TRUE(runner->IsRunning());
    EXPECT_NEAR(runner->controller->GetVelocity().x, 600, 1);
    EXPECT_EQ(runner->controller->m_glide.m_lateralMoveFactor, 1);
  }
}

TEST_F(RunnerMoves, TiltSteersWithinItsBand) {
  Start();
  Engine::Input().acceleration.x = 1;
  RunSeconds(3);
  // Against 600 when level: the tilt adds a limited amount, which three seconds do not push any
  // further.
  EXPECT_THAT(runner->controller->GetVelocity().x, testing::AllOf(testing::Gt(730), testing::Lt(750)));

  // Level or not, the steering sets his air speed to his run speed, the super jump's too.
  Engine::Input().acceleration.x = 0;
  Start();
  runner->SuperJump();
  EXPECT_EQ(runner->controller->m_basic.m_maxAirSpeed, 900);
  RunFrames(1);
  EXPECT_EQ(runner->controller->m_basic.m_maxAirSpeed, 600);
  Start();
  runner->DoubleSpeed();
  runner->SuperJump();
  RunFrames(1);
  // 1320 × 1.5 = 1980 outlasts the frame, while at normal speed the 900 went back to 600.
  EXPECT_NEAR(runner->controller->m_basic.m_maxAirSpeed, 1320 * 1.5f, 0.1f) << "nor in double speed";
}

TEST_F(RunnerMoves, TiltCanDriveTheControllersAxis) {
  // Start() would wait for him to run beyond 300, but here he has to stand still and be moved by
  // the axis alone.
  Load(R"(
- {use: runner, Vantor::Tilt: {}, KzCharacterController: {m_inputs: {m_axisX: {m_plugin: .}}}}
- {use: ground, at: [-2000, 0], width: 4000}
)");
  runner = Vantor::Game().playerScript;
  RunFrames(1);
  runner->Unfreeze();
  runner->StopRunning(true);
  Engine::Input().acceleration.x = -1;
  RunSeconds(1);
  EXPECT_LT(X(), -300);
}

TEST_F(RunnerMoves, NeitherHoveringNorPunchingOutCarriesHimAway) {
  Start();
  runner->Moonwalk();
  Jump();
  RunSeconds(3);
  // He still hangs at about the height of a normal jump, 260, long after that jump would have
  // ended.
  EXPECT_NEAR(Y(), 260, 30);
  runner->Normal();
  Land();
  runner->DoPunchOut();
  RunFrames(2);
  EXPECT_LT(Land(), 100);
}

// The end of a punch-out takes away the hover, even the hoverboard's.
TEST_F(RunnerMoves, APunchOutEndsEveryHover) {
  Start();
  runner->Moonwalk();
  runner->DoPunchOut();
  // The hover outlasts the first 0.1 s and is gone by 0.25 s, so it ends with the punch-out and
  // not at its start.
  RunSeconds(0.1f);
  EXPECT_TRUE(runner->controller->hover);
  RunSeconds(0.15f);
  EXPECT_FALSE(runner->controller->hover);
}

// Adds the throw, for scenes with a shot at x = 200, which he picks up before Start() returns.
class RunnerShot : public RunnerTest {
 protected:
  // Gives where the shot first shows, from where he threw it.
  float Throw() {
    // The first press slides and the second, during the slide, throws. The second runs no frames,
    // so that the wait below stops at the very frame in which the shot's collider comes on.
    Slide();
    runner->Slide();
    RunUntil([&] { return The<Engine::Collider>("Shot").Enabled(); });
    return Object("Shot").Position().x - X();
  }
};

TEST_F(RunnerShot, ALeftwardThrowMovesTheStartOfLaterOnes) {
  Start("- {use: shot, at: [200, 60]}");
  EXPECT_GT(Throw(), 100);
  RunSeconds(3.5f);
  runner->MoveLeft();
  RunSeconds(0.3f);
  EXPECT_LT(Throw(), -100);
  runner->MoveRight();
  RunSeconds(3.5f);
  // He faces right again, yet the shot still starts some 120 to his left, as the leftward throw
  // did.
  EXPECT_NEAR(Throw(), -120, 30);
}

// Caught in flight, the shot is his again: it stops where it was caught, hidden, until he throws it.
TEST_F(RunnerShot, CaughtInFlightItStopsHiddenUntilThrownAgain) {
  Start("- {use: shot, at: [200, 60]}");
  Throw();
  RunFrames(3);
  // Puts him where the shot is, which makes him catch it.
  runner->Object().SetPosition(Object("Shot").Position2D());
  RunFrames(2);
  const Engine::Vec2 caughtAt = Object("Shot").Position2D();
  RunSeconds(0.5f);
  EXPECT_FALSE(The<Engine::Collider>("Shot").Enabled());
  // He has run on for half a second, so the shot is not carried along with him.
  EXPECT_EQ(Object("Shot").Position2D(), caughtAt);
  EXPECT_EQ(heard.Count("Laser"), 1);
  EXPECT_GT(Throw(), 100);
  EXPECT_EQ(heard.Count("Laser"), 2);
}

TEST_F(RunnerShot, BouncesBetweenRoofAndFloor) {
  // The roof's underside is at y = 400 and the ground's top at 0. Each bounce sounds "Spring"
  // once.
  Start("- {use: shot, at: [200, 60]}\n- {layer: Ground, at: [2000, 500], BoxCollider: {size: [4000, 200]}}");
  Throw();
  RunSeconds(0.7f);
  EXPECT_EQ(heard.Count("Spring"), 2);
  EXPECT_THAT(Object("Shot").Position().y, testing::AllOf(testing::Gt(0), testing::Lt(400)));
}

TEST_F(RunnerShot, LosingItDuringTheThrowLeavesHimRunning) {
  Start("- {use: shot, at: [200, 60]}");
  Slide();
  Slide();
  ASSERT_EQ(runner->state, States::Shooting);
  Object("Shot").Destroy();
  RunSeconds(0.3f);
  EXPECT_TRUE(runner->IsRunning());
}

// However his flight went meanwhile, the end of a throw sets him running.
TEST_F(RunnerShot, AThrowEndsWithHimRunningEvenInTheAir) {
  Start("- {use: shot, at: [200, 60]}");
  Slide();
  Slide();
  ASSERT_EQ(runner->state, States::Shooting);
  // Throws him up in the middle of the throw, so that its end finds him in the air.
  runner->Fling(600, 0);
  RunSeconds(0.25f);
  EXPECT_TRUE(runner->InAir());
  EXPECT_TRUE(runner->IsRunning());
}

}  // namespace
