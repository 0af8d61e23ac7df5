/*
 * Checks things that change by the clock: cyclers that show their children in turn, bridges,
 * rides, turners, ladders and spinners. Cyclers are sampled into a string and compared with the
 * expected pattern, while rides and bridges are judged by what happens to the runner on them.
 * Scenes that are only watched use Load, and those that need a runner use Play.
 */
#include <fmt/format.h>

#include "support/level_test.h"

using Engine::Vec2;

class CyclesTest : public LevelTest {
 protected:
  // The children in view at each of seven steps of a second.
  std::string Steps(const std::string& component) {
    Load(fmt::format("[{{name: Cycler, {}, children: [{{name: A}}, {{name: B}}, {{name: C}}]}}]", component));
    // Half a second in, each sample falls midway between two changes that come on whole seconds,
    // so a frame of drift can't alter the result.
    RunSeconds(0.5f);
    std::string steps;
    for (int step = 0; step < 7; ++step) {
      for (const char* child : {"A", "B", "C"}) steps += Shown(child) ? child : "";
      steps += ',';
      RunSeconds(1);
    }
    return steps;
  }
};

TEST_F(CyclesTest, EachCyclerShowsItsChildrenInItsOwnOrder) {
  // Each comma ends one sample, so ",A,B," reads as nothing, then A, then B. In the first Gates
  // case B is off and takes no time: A for 1 second and C for 2 repeat every 3 seconds.
  for (const auto& [component, steps] : std::vector<std::pair<std::string, std::string>>{
           {"Vantor::CycleChildren: {alwaysPlay: true, blankCycle: true}", ",A,B,C,,A,B,"},
           {"Vantor::CycleChildren: {alwaysPlay: true, combine: true}", "A,AB,ABC,A,AB,ABC,A,"},
           {"Vantor::CycleChildren: {alwaysPlay: true, oneCycle: true}", "A,,,,,,,"},
           {"Vantor::CycleChildren: {}", ",,,,,,,"},
           {"Builder::Recycle: {}", "A,AB,ABC,A,AB,,,"},
           {"Builder::Gates: {groups: [A, B, C], times: [1, 1, 2], ons: [true, false, true]}",
            "A,C,C,A,C,C,A,"},
           {"Builder::Gates: {groups: [A, B, C], times: [1, 1, 1], ons: [true, true, false]}",
            "A,B,,,,,,"}}) {
    EXPECT_EQ(Steps(component), steps) << component;
  }
}

TEST_F(CyclesTest, ValuesThatWouldOverrunAListAreRefused) {
  for (const std::string component :
       {"Vantor::CycleChildren: {}", "Builder::RepeatingItem: {size: 1}", "Vantor::RubixSpin: {}",
        "Builder::Gates: {groups: [.], times: [], ons: [true]}", "Vantor::MoveAlongPath: {path: Missing}",
        "Builder::TutorialPoint: {randomMessages: [Hello], secondaryPoint: .}"}) {
    Load("[{name: Thing, " + component + "}]");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("test.yaml:1: expected"))) << component;
  }
}

TEST_F(CyclesTest, AStopPointRestartsItsCyclerOnlyOnceThereIsACheckpoint) {
  // The stop point at 300 comes before any checkpoint and must leave Sign stopped. The one at 900
  // comes after the checkpoint at 600 and starts it.
  Play(R"(
    - {use: checkpoint, at: [300, 0], Builder::StopPoint: {checkpoint: false, showOnRespawn: Sign}}
    - {use: checkpoint, at: [600, 0]}
    - {use: checkpoint, at: [900, 0], Builder::StopPoint: {checkpoint: false, showOnRespawn: Sign}}
    - {name: Sign, Vantor::CycleChildren: {stopped: true}, children: [{name: A}, {name: B}]})");
  RunTo(800);
  EXPECT_FALSE(Shown("Sign/A"));
  RunTo(1000);
  EXPECT_TRUE(Shown("Sign/A"));
}

TEST_F(CyclesTest, BridgesAndBlinkingBlocksAreThereWhenHeArrives) {
  for (const std::string bridge :
       {"falling-bridge", "light-bridge, count: 3", "blink-block, width: 600, phase: 4"}) {
    SCOPED_TRACE(bridge);
    // The first ground ends at -1000 + 4000 = 3000 and the next begins at 3600, so only the bridge
    // covers the 600 between. The default ground is turned off, or it would hide a gap.
    Play(fmt::format(R"(
      - {{use: ground, at: [-1000, 0], width: 4000}}
      - {{use: {}, at: [3000, 0]}}
      - {{use: ground, at: [3600, 0]}})",
                     bridge),
         {.ground = false});
    float lowest = 0;
    // The comma operator records the lowest height at every check before testing whether he is
    // across.
    EXPECT_TRUE(RunUntil([&] { return lowest = std::min(lowest, Y()), X() > 3800; }));
    EXPECT_GT(lowest, -5);
  }
}

TEST_F(CyclesTest, SwingsAndWheelsCarryAHaltedRunner) {
  for (const std::string ride :
       {"swing, at: [0, 480], swing: 15, width: 600", "big-wheel, at: [0, -370], start: 90, speed: 10"}) {
    SCOPED_TRACE(ride);
    Play(fmt::format("[{{use: {}}}]", ride), {.ground = false});
    Runner().Object().SetPosition(Object("Gondola").Position2D() + Vec2(0, 20));
    Runner().StopRunning(true);
    RunSeconds(0.4f);
    // The seat is his offset from the gondola. In the next second he must travel more than 40
    // while that offset changes by less than 8, which shows that he is carried and doesn't slide
    // off.
    const Vec2 from = Runner().Position2D(), seat = from - Object("Gondola").Position2D();
    RunSeconds(1);
    EXPECT_GT(glm::distance(Runner().Position2D(), from), 40);
    EXPECT_LT(glm::distance(Runner().Position2D() - Object("Gondola").Position2D(), seat), 8);
  }
}

TEST_F(CyclesTest, LimitedTurnersCompareTheQuaternion) {
  Load(R"(
    - {name: Never, Builder::RotateTo: {}}
    - {name: Quarter, Builder::RotateTo: {goingUp: false, angle: 0.7}}
    - {name: Endless, Builder::RotateBackAndForth: {}})");
  RunSeconds(2);
  EXPECT_EQ(Object("Never").Angle(), 0);
  // The limit is a quaternion component, the sine of half the angle, and not degrees: 0.7 is
  // reached at about 89 degrees, since sin(45) is 0.707.
  EXPECT_NEAR(Object("Quarter").Angle(), 90, 2);
  EXPECT_NEAR(Object("Endless").Angle(), 300, 3);
}

TEST_F(CyclesTest, ALadderLetsHimThroughItsHatchAndLetsGoWhenSwitchedOff) {
  Play(R"(
    - {use: hatch-ladder, at: [900, 0]}
    - {use: trick-ladder, at: [2400, 0]})");
  // Above 390 he has come up through the hatch. The jump then takes him on towards the second
  // ladder.
  ASSERT_TRUE(RunUntil([] { return Y() > 390; }));
  RunSeconds(0.5f);
  Jump();
  RunTo(3400);
  EXPECT_TRUE(Runner().IsRunning());
}

// The period counts down only while it spins, and starts again from the full period at each change.
TEST_F(CyclesTest, ASpinnerChangesDirectionEachTimeItsPeriodRunsOut) {
  Load(R"(
    - {name: Steady, Vantor::Rotate: {speed: 90, always: true}}
    - {name: Flipping, Vantor::Rotate: {speed: 90, always: true, flipTimer: 1}})");
  RunSeconds(1.5f);
  // Turning lowers the angle: 1.5 seconds at 90 is 135, and 360 - 135 = 225. Flipping goes down
  // 90, then back up 45, and reads 315. A second later it has come up to 0 and gone down 45 again.
  EXPECT_NEAR(Object("Steady").Angle(), 225, 2);
  EXPECT_NEAR(Object("Flipping").Angle(), 315, 4);
  RunSeconds(1);
  EXPECT_NEAR(Object("Flipping").Angle(), 315, 4);
}
