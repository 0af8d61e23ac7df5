/*
 * Plays short levels with a stop point and checks where the runner halts, what frees him and when
 * the lamp is lit. Each test builds its level with Play, lets time pass, then reads his X and the
 * shown objects. A RunTo beyond a point doubles as proof that nothing holds him there any more.
 */
#include "engine/physics/collider.h"
#include "support/heard.h"
#include "support/level_test.h"

using StopPointTest = LevelTest;

TEST_F(StopPointTest, HaltsHimUntilAPressAndThenOpensTheWay) {
  // The block at 1000 keeps him from reaching 1500 unless the press disables it, and the null
  // beside Door puts an empty entry in the list.
  Play(R"(
    - {use: stop-point, at: [600, 0], jumpOnly: true, Builder::StopPoint: {disableOnStart: [Door, ~]}}
    - {use: block, name: Door, at: [1000, 900], height: 900})");
  RunSeconds(2);
  EXPECT_TRUE(Shown("Stop Point/Lit"));
  // With jumpOnly a slide must change nothing: he still stands near 600 and Door is still solid.
  Slide();
  RunSeconds(1);
  EXPECT_NEAR(X(), 600, 60);
  EXPECT_TRUE(The<Engine::Collider>("Door").Enabled());

  Jump();
  RunTo(1500);
}

TEST_F(StopPointTest, TheLampWaitsForHisLandingAndGoesOutWhenThePointRearms) {
  Play("[{use: stop-point, at: [600, 0], Builder::StopPoint: {respawnDelay: 2}}]");
  RunTo(400);
  Jump();
  RunTo(590);
  EXPECT_FALSE(Shown("Stop Point/Lit"));
  RunSeconds(1);
  EXPECT_TRUE(Shown("Stop Point/Lit"));
  RunSeconds(1.1f);
  EXPECT_TRUE(Shown("Stop Point/Unlit"));
}

TEST_F(StopPointTest, APointThatIsNotUsedUpHaltsHimAsHeEntersAndAgainAsHeLeaves) {
  Play("[{use: stop-point, at: [600, 0], Builder::StopPoint: {stopOnce: false}}]");
  RunSeconds(2);
  const float entered = X();
  EXPECT_NEAR(entered, 600, 60);
  Jump();
  RunSeconds(2);
  // The second halt lies further right but still within 60 of 600, so it is the same point holding
  // him at its far side.
  EXPECT_GT(X(), entered);
  EXPECT_NEAR(X(), 600, 60);
  Jump();
  RunTo(1000);
}

TEST_F(StopPointTest, ACheckpointThatDoesNotHaltHimRestartsHimRunningAtItsHeight) {
  Heard& heard = Heard::Listen();
  Play("[{use: stop-point, at: [300, 0], checkpoint: true, Builder::StopPoint: {dontStop: true}}]");
  RunTo(500);
  EXPECT_TRUE(Shown("Stop Point/Lit"));
  EXPECT_EQ(heard.Count("Pause"), 0);
  ASSERT_TRUE(Manager().lastCheckpoint);
  EXPECT_TRUE(Manager().lastCheckpoint->running);
  EXPECT_EQ(Manager().lastCheckpoint->playerPosition.y, 0);

  Lose();
  const float respawned = X();
  EXPECT_NEAR(respawned, 300, 60);
  RunSeconds(1);
  EXPECT_GT(X(), respawned + 200);
}

TEST_F(StopPointTest, AfterARespawnAPointWithSomethingToShowLetsHimPass) {
  Play(R"(
    - {use: checkpoint, at: [300, 0]}
    - {use: stop-point, at: [900, 0], Builder::StopPoint: {showOnRespawn: Sign, hideOnRespawn: Hint}}
    - {name: Sign}
    - {name: Hint})");
  RunTo(400);
  Lose();
  RunTo(1200);
  EXPECT_TRUE(Shown("Stop Point/Lit"));
  EXPECT_FALSE(Shown("Hint"));
}

TEST_F(StopPointTest, AnUnstopPointSetsHimGoing) {
  Play("[{use: stop-point, at: [600, 0]}, {use: unstop-point, at: [600, 900], width: 300}]");
  RunSeconds(2);
  // Until now the unstop point hung at 900, out of his reach; lowered to him, it frees him without
  // a press.
  Object("Unstop Point").SetY(100);
  RunTo(900);
}
