/*
 * Runs one small animation, guard, on an object with a child Arm, and checks what its states do to
 * the child and which operations they call on the Probe. The tests steer the Animator, let frames
 * pass at 60 a second, then read the Arm and the journal. The last two tests leave the Animator
 * aside and check tweens and the screen fade.
 */
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/effects/screen_fade.h"
#include "support/probe.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnimationTest : public ProbeTest {
 protected:
  // The animation has to be added before Prepare, because the scene refers to it by name.
  AnimationTest() {
    AddAnimation("guard", R"(
parameters: {Attack: trigger, Lives: int}
states:
  Walk: {loop: true, ease: linear, tracks: {Arm.dx: [0, 60]}, events: {0.5: Ping}}
  Strike:
    length: 0.5
    tracks: {Arm.BoxCollider.enabled: {0: false, 0.25: true}, Arm.angle: 90}
    events: {0: {call: Note, with: windup}, 0.5: {call: Note, with: done}}
    next: Walk
  Dead: {tracks: {Arm.active: false}}
  Walk@armed: {tracks: {Arm.angle: 30}}
  Spin: {length: 0.1, tracks: {Arm.angle: [0, 350]}, next: Settle}
  Settle: {blend: 0.2}
transitions:
  - {to: Dead, when: [Lives < 0]}
  - {from: Walk, to: Strike, when: Attack}
)");
    Prepare(R"([{name: Guard, Animator: {animation: guard}, Probe: {},
                 children: [{name: Arm, at: [100, 0], BoxCollider: {enabled: false}}]}])");
  }

  Animator& animator() { return The<Animator>("Guard"); }
};

// A lap of Walk takes one second, so 2.5 seconds end halfway through the third: 100 + 0.5 * 60 =
// 130, with pings at 0.5, 1.5 and 2.5.
TEST_F(AnimationTest, ALoopMovesChildrenAndCallsOnEveryLap) {
  RunSeconds(2.5f);
  EXPECT_NEAR(Object("Arm").Position().x, 130, 0.01);
  EXPECT_THAT(TakeJournal(), ElementsAre("Guard ping", "Guard ping", "Guard ping"));
}

TEST_F(AnimationTest, ATriggerPlaysAClipOnceAndWhatItDroveComesToRest) {
  animator().SetTrigger("Attack");
  // The collider's key at 0.25 seconds falls on frame 15, so it is still off after 14.
  RunFrames(14);
  EXPECT_FALSE(The<Collider>("Arm").Enabled());
  RunFrames(1);
  EXPECT_TRUE(The<Collider>("Arm").Enabled());
  EXPECT_NEAR(Object("Arm").Angle(), 90, 0.01);
  // Strike ends at frame 30 and Walk has run 5 frames by now, too few for a ping. Walk drives
  // neither the collider nor the angle, so both are back at the scene's values.
  RunFrames(20);
  EXPECT_THAT(TakeJournal(), ElementsAre("Guard windup", "Guard done"));
  EXPECT_EQ(animator().StateName(), "Walk");
  EXPECT_FALSE(The<Collider>("Arm").Enabled());
  EXPECT_EQ(Object("Arm").Angle(), 0);
}

// Changing the variant does not restart the state: both quarters add up to 0.5 seconds, hence 130
// and one ping.
TEST_F(AnimationTest, AVariantAddsItsTracksAndKeepsTheStatesLogic) {
  RunSeconds(0.25f);
  animator().SetVariant("armed");
  RunSeconds(0.25f);
  EXPECT_TRUE(animator().InState("Walk"));
  EXPECT_NEAR(Object("Arm").Angle(), 30, 0.01);
  EXPECT_NEAR(Object("Arm").Position().x, 130, 0.01);
  EXPECT_THAT(TakeJournal(), ElementsAre("Guard ping"));
}

// Spin ends at 350 after 0.1 seconds, and half of Settle's 0.2 second blend towards 0 gives 355.
// The long way round would give 175.
TEST_F(AnimationTest, AnAngleBlendsTheShortWayRound) {
  animator().Play("Spin");
  RunSeconds(0.2f);
  EXPECT_NEAR(Object("Arm").Angle(), 355, 1);
}

// Lives must go back as well, or the transition to Dead would hide the Arm again.
TEST_F(AnimationTest, ItStartsOverWhenItsObjectIsActivatedAgain) {
  animator().SetInteger("Lives", -1);
  RunFrames(1);
  EXPECT_FALSE(Shown("Arm"));
  Object("Guard").SetActive(false);
  Object("Guard").SetActive(true);
  RunFrames(1);
  EXPECT_TRUE(animator().InState("Walk"));
  EXPECT_TRUE(Shown("Arm"));
}

TEST_F(AnimationTest, AnObjectThatLacksAChildOrAnOperationIsRefused) {
  Load("[{Animator: {animation: guard}, Probe: {}, children: [{name: Ram}]}]");
  Load("[{Animator: {animation: guard}, children: [{name: Arm, BoxCollider: {}}]}]");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("guard.yaml:4: unknown object 'Arm'"),
                                        HasSubstr("guard.yaml:4: unknown operation 'Ping'")));
}

TEST_F(AnimationTest, TweensKeepAnEvenSpeedAndEndExactly) {
  Load(
      "[{name: Rider, Probe: {}}, {at: [0, 10], Path: {pathName: Bend, points: [[0, 0], [300, 0], [300, "
      "100]]}}]");
  SceneObject& rider = Object("Rider");
  // The path is 300 + 100 long, so half the time covers 200. Equal time for each leg would already
  // have put the rider at the corner, 300.
  The<Probe>("Rider").Run(MoveAlong(rider, Path::Named("Bend")->PointsInWorld(), 1));
  RunSeconds(0.5f);
  EXPECT_NEAR(rider.Position().x, 200, 0.01);
  RunSeconds(0.5f);
  The<Probe>("Rider").Run(ShakePosition(rider, 0.5f, {15, 15, 0}, 30, 60));
  RunFrames(2);
  EXPECT_NE(rider.Position2D(), Vec2(300, 110));
  RunSeconds(0.5f);
  EXPECT_EQ(rider.Position2D(), Vec2(300, 110));
}

TEST_F(AnimationTest, AFadeCallsBackWhenItCoversAndEndsWithItsScene) {
  int calls = 0;
  // The fade gains 0.5 a second, so it is half covered after one second and calls back after two.
  ScreenFade::Out(BLACK, 1, 0.5f, [&] { ++calls; });
  RunSeconds(1);
  EXPECT_NEAR(ScreenFade::Current().a, 0.5, 0.02);
  RunSeconds(1);
  EXPECT_EQ(calls, 1);
  Load("[]", "next");
  EXPECT_EQ(ScreenFade::Current().a, 0);
}

}  // namespace
}  // namespace Engine
