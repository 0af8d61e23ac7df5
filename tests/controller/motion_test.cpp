/*
 * Tests the character motor on ground, slopes, walls, shelves, moving carriers and in the air.
 * Scenes are built from simple blocks whose sizes give the expected positions exactly, with the
 * hero 50 wide, 150 high and placed by his feet. Most tests set the stick, play some frames, then
 * check position, speed and the diary, where an empty diary proves that he never left the ground.
 */
#include "character_test.h"
#include "controller/platform.h"

namespace {

using Motion = CharacterTest;

TEST_F(Motion, RunsOverSeamsAtFullSpeedWithoutAWobble) {
  // The second run lies far out, where floats are about 0.002 apart, so rounding at the seams has
  // more room to show. The 20 pieces span 2750 units, enough for the 2400 that he runs at full
  // speed.
  for (const float start : {0.0f, 29000.0f}) {
    Start(fmt::format("- {{use: ground, repeat: 20, at: [{} + $i * 137.5, 730], width: 137.5}}", start),
          {start + 30, 730});
    stick.x = 1;
    Play(10);
    for (int frame = 0; frame < 240; ++frame) {
      Play(1);
      ASSERT_FLOAT_EQ(hero->GetVelocity().x, 600) << X();
      ASSERT_EQ(Y(), 730) << X();
    }
    EXPECT_EQ(diary->entries, "");
  }
}

// Only the ground he stood on holds his feet when it falls away under him: where the next piece of a hill
// dips below his step, he leaves the ground for a moment.
TEST_F(Motion, KeepsItsFeetAlongOneRampButLeavesTheGroundWhereTheNextPieceFallsAway) {
  for (const int rise : {200, -200}) {
    Start(fmt::format(
              "- {{use: ground, at: [27900, 0], width: 400}}\n- {{use: ramp, at: [28300, 0], width: 800, "
              "rise: {0}}}\n- {{use: ground, at: [29100, {0}]}}",
              rise),
          {28000, 0});
    stick.x = 1;
    Play(10);
    // Keeps the diary as it was on the middle of the ramp. Going up, he leaves the ground only at
    // the crest, so it is still empty; going down, he has already left it and landed at the upper
    // edge.
    std::string onTheRamp;
    while (X() < 29400) {
      Play(1);
      if (X() > 28500 && X() < 28900) {
        ASSERT_GT(hero->GetGroundSpeed(), 500) << rise << " at " << X();
        onTheRamp = diary->entries;
      }
    }
    EXPECT_EQ(onTheRamp, rise > 0 ? "" : "leave land ") << rise;
    EXPECT_EQ(diary->entries, "leave land ") << rise;
    EXPECT_NEAR(Y(), rise, 0.01);
  }
}

TEST_F(Motion, StepsUpOntoAKerbDropsOffItAndStopsAtAWall) {
  Start(std::string(FLOOR) + "- {use: block, at: [200, 10], width: 200}\n- {use: block, at: [800, 200]}");
  stick.x = 1;
  Play(120);
  EXPECT_NEAR(top, 10, 0.01);
  // Stepping up onto the kerb goes unnoticed; only the drop from its far side is told.
  EXPECT_EQ(diary->entries, "leave land ");
  // The wall at 800 less half his width.
  EXPECT_NEAR(X(), 775, 0.01);
  EXPECT_TRUE(hero->IsTouchingFrontWall());
  EXPECT_TRUE(hero->GetAnim()->InState("stand"));

  stick.x = -1;
  Play(5);
  EXPECT_LT(X(), 770);
  EXPECT_LT(hero->Object().Scale().x, 0);
}

TEST_F(Motion, IsPushedOutOfAWallWithoutGainingSpeed) {
  Start(std::string(FLOOR) + "- {use: block, at: [15, 200]}");
  Play(3);
  // The wall's face is at 15 and his right side at 25, so he is moved back by 10.
  EXPECT_NEAR(X(), -10, 0.01);
  EXPECT_EQ(hero->GetVelocity(), Vec2());
}

TEST_F(Motion, JumpsHigherWhileTheButtonIsHeldButNotThroughACeiling) {
  Start();
  Press("Jump");
  Land();
  EXPECT_NEAR(top, 210, 25);
  EXPECT_EQ(diary->entries, "jump land ");

  held = {"Jump"};
  // Lets him take off first, as Land would return at once while he still stands.
  Play(2);
  Land();
  EXPECT_NEAR(top, 300, 25);

  Start(std::string(FLOOR) + "- {use: ledge, at: [-200, 300], height: 50}");
  top = 0;
  Press("Jump");
  Land();
  // The ledge's underside is at 300 - 50 = 250, and his head reaches it when his feet are at 100.
  EXPECT_NEAR(top, 100, 0.01);
}

TEST_F(Motion, RequestsWaitForTheNextStep) {
  Start();
  hero->Jump(100, 100, 1200);
  // The call only leaves a request; he rises with the next frame.
  EXPECT_TRUE(hero->IsOnGround());
  Play(1);
  EXPECT_GT(Y(), 0);
  EXPECT_EQ(X(), 0);

  hero->hover = true;
  hero->SetVelocity({0, 50});
  hero->SetVelocity({0, 100});
  Play(1);
  hero->AddImpulse({0, 20});
  hero->AddImpulse({0, 30});
  Play(9);
  // Of two set velocities the last one counts, while impulses add up: 100 + 20 + 30.
  EXPECT_NEAR(hero->GetVelocity().y, 150, 0.01);
}

TEST_F(Motion, PassesUpThroughAShelfAndDropsBackOnRequest) {
  Start(std::string(FLOOR) + "- {use: shelf-ledge, at: [-200, 160]}");
  // The second round shows that the shelf carries him again after he has dropped through it.
  for (int round = 0; round < 2; ++round) {
    stick.y = 0;
    Press("Jump");
    Land();
    EXPECT_NEAR(Y(), 160, 0.01);
    stick.y = -1;
    Press("Jump");
    Play(60);
    EXPECT_NEAR(Y(), 0, 0.01);
  }
}

TEST_F(Motion, RidesPlatformsInEveryDirection) {
  for (const Vec2& perFrame : {Vec2(4, 0), Vec2(-4, 0), Vec2(0, 9), Vec2(0, -20), Vec2(5, -5)}) {
    Start("- {use: ledge, at: [-200, 0], KzCarrier: {}, Platform: {}}");
    The<Platform>("Ledge").velocity = {perFrame, 0};
    // One frame more than the 60 that are counted, as the first does not carry him yet.
    Play(61);
    EXPECT_NEAR(glm::distance(hero->Position2D(), perFrame * 60.0f), 0, 0.05);
    // His own velocity stays near zero: being carried is not counted as moving.
    EXPECT_NEAR(glm::length(hero->GetVelocity()), 0, 0.5);
    EXPECT_EQ(diary->entries, "");
  }
}

TEST_F(Motion, ATurningCarrierLiftsWhatStandsBesideItsCentre) {
  Start(
      "- {name: Wheel, at: [1000, 0], KzCarrier: {m_animationMode: false}, RigidBody: {kinematic: true, "
      "angularVelocity: 90}}");
  Play(3);
  // A quarter turn a second at a distance of 2 gives 2 * pi / 2 = 3.14, straight up on the right
  // side of a wheel turning counterclockwise.
  EXPECT_NEAR(glm::distance(The<KzCarrier>("Wheel").ComputeVelocityAt({1002, 0}), Vec2(0, 3.14f)), 0, 0.01);
}

TEST_F(Motion, CoastsOnIceAndSlidesDownSteepSlopesWhenAllowed) {
  Start("- {use: ground, at: [-100, 0], KzMaterial: {m_overrideFriction: true, m_staticFriction: 0.2}}");
  stick.x = 1;
  Play(10);
  stick.x = 0;
  Play(60);
  // On this friction his speed falls by a factor of e in a second, from 600 to about 221.
  EXPECT_NEAR(hero->GetGroundSpeed(), 600 / std::exp(1.0f), 1);

  for (const auto& [rise, slides] : {std::pair(460, true), std::pair(210, false)}) {
    Start(fmt::format("- {{use: ramp, at: [-400, {}], rise: {}}}", -rise / 2, rise), {0, 20});
    hero->m_downSlopeSliding.m_enabled = true;
    Play(30);
    EXPECT_EQ(X() < -50, slides) << rise;
  }
}

TEST_F(Motion, LeansWithTheGroundWhenAskedAndRightsItselfInTheAir) {
  Start(std::string(FLOOR) + "- {use: ramp, at: [100, 0], width: 1000, rise: 364}");
  hero->m_groundAlign.m_groundAlign = true;
  stick.x = 1;
  Play(50);
  // The slope rises 364 over 1000, and the arctangent of 0.364 is 20 degrees.
  EXPECT_NEAR(hero->Object().Angle(), 20, 0.1);
  Press("Jump");
  Play(10);
  // DeltaAngle makes an angle just below 360 count as close to 0.
  EXPECT_NEAR(Engine::DeltaAngle(0, hero->Object().Angle()), 0, 0.1);
}

}  // namespace
