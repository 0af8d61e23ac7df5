#include "support/runner_test.h"

namespace {

// The controller's building blocks, met by the real runner.
using Blocks = RunnerTest;

TEST_F(Blocks, ALadderTakesHimUpAWallAndHeJumpsOffItsTop) {
  Start("- {use: ladder, at: [950, 0], height: 500}\n- {use: ground, at: [1000, 500]}");
  RunSeconds(4);
  EXPECT_EQ(runner->state, States::Climbing);
  EXPECT_NEAR(Y(), 500, 0.01);
  EXPECT_EQ(heard.Count("Catch"), 1);

  Jump();
  Land();
  EXPECT_EQ(runner->state, States::Running);
  EXPECT_GT(X(), 1300);
  EXPECT_NEAR(Y(), 500, 0.01);
}

TEST_F(Blocks, RailingsCarryHimOverAPitAndDropHimAtTheirEnd) {
  Start("- {use: railings, at: [900, 150], width: 1200}\n- {use: ground, at: [2100, 0]}", 800);
  RunUntil([&] { return X() > 700; });
  Jump();
  ASSERT_TRUE(RunUntil([&] { return runner->state == States::Climbing; }, 1));
  Land();
  EXPECT_EQ(runner->state, States::Running);
  EXPECT_GT(X(), 2200);
}

// The throw is no leaving of the ground that he hears of, so he goes on as if running.
TEST_F(Blocks, ASpringThrowsHimToItsHeightStillRunningSoThatAPressUpThereIsAGroundJump) {
  for (const int height : {400, 900}) {
    Start(fmt::format("- {{use: spring, at: [600, 0], height: {}}}", height));
    ASSERT_TRUE(RunUntil([&] { return runner->InAir(); }));
    EXPECT_EQ(runner->state, States::Running);
    EXPECT_NEAR(Land(), height, 2);
  }
  EXPECT_EQ(heard.Count("Spring"), 2);

  Start("- {use: spring, at: [600, 0], height: 400}");
  ASSERT_TRUE(RunUntil([&] { return runner->InAir(); }));
  runner->jumpedInAir = true;
  Jump();
  EXPECT_EQ(runner->state, States::Jumping);
  EXPECT_FALSE(runner->jumpedInAir);
}

// A pad rests while its throw plays and until its animator's next state has played through once.
TEST_F(Blocks, ASpringRestsUntilItsAnimationsHavePlayedThrough) {
  Start();
  runner->StopRunning(true);
  RunSeconds(1);
  Engine::Scenes().Instantiate("spring", runner->Position2D() + Engine::Vec2(0, -5));
  ASSERT_TRUE(RunUntil([&] { return runner->InAir(); }, 0.1f));
  EXPECT_NEAR(Land(), 600, 30);
  RunSeconds(0.3f);
  EXPECT_LT(Y(), 60) << "he came back down within its rest";
  runner->BounceOff(100);
  RunFrames(2);
  EXPECT_GT(Land(), 500) << "and the next landing on it is after";
}

TEST_F(Blocks, AConveyorAddsItsSpeedToHis) {
  for (const int speed : {300, -300}) {
    Start(fmt::format("- {{use: conveyor, at: [600, 0], width: 1200, speed: {}}}", speed), 600);
    RunUntil([&] { return X() > 700; });
    const float from = X();
    RunSeconds(1);
    EXPECT_NEAR(X() - from, 600 + speed, 0.1);
    EXPECT_EQ(runner->state, States::Running);
  }
}

}  // namespace
