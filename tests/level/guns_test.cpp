/*
 * Runs shooters and their projectiles in small levels and checks when, where and how often they
 * fire. Stand loads the objects under test beside a stop point that holds the runner, so a test
 * can move time on without him running off. Timing is checked from both sides: one look just
 * before the moment due and one just after it. What has happened is read from the live
 * projectiles, the sounds heard, or the lives of the runner.
 */
#include "level/enemies/patrol.h"
#include "level/hazards/projectiles.h"
#include "level/hazards/throwers.h"
#include "support/heard.h"
#include "support/level_test.h"

namespace {

class GunsTest : public LevelTest {
 protected:
  // The runner waits near the origin.
  void Stand(const std::string& objects) { Play("[{use: stop-point, at: [100, 0]}, " + objects + "]"); }
  // Searches the scenes afresh on each call, so a count covers the projectiles that exist at that
  // moment, not those ever fired.
  static auto Shots() { return Engine::Scenes().FindAllTagged(Tags::PROJECTILE); }
};

TEST_F(GunsTest, AnAimedShotTakesItsDirectionOnceAndPointsAlongIt) {
  using enum Builder::Projectile::Directions;
  // Angles count from a shot that points left: W is 0, SW 45, S 90, SE 135, NE 225 and NW 315. The
  // LR row flies E and still expects 0. With fudgeFactor, an offset of just 20 on one axis gives a
  // straight W or S, not a diagonal.
  const struct {
    Engine::Vec2 fromPlayer;
    const char* fields;
    Builder::Projectile::Directions direction;
    float angle;
  } cases[] = {
      {{300, 300}, "", SW, 45},
      {{300, -300}, "", NW, 315},
      {{-300, 300}, "", SE, 135},
      {{-300, -300}, "", NE, 225},
      {{-300, 300}, "direction: LR", E, 0},
      {{300, 300}, "direction: UD", S, 90},
      {{300, -300}, "direction: UD, rotateY: false", N, 0},
      {{300, 20}, "fudgeFactor: [-50, -50]", W, 0},
      {{20, 300}, "fudgeFactor: [-50, -50]", S, 90},
  };
  for (const auto& aim : cases) {
    // Doubled braces are literal ones to fmt, so a row without fields yields an empty component,
    // Builder::Projectile: {}.
    Stand(fmt::format("{{name: Shot, Builder::Projectile: {{{}}}}}", aim.fields));
    RunSeconds(1);
    // The shot is placed before Ready is sent, because the expected direction belongs to this
    // offset and not to the place where it was loaded. The offset is taken from where the runner
    // has come to stand.
    Object("Shot").SetPosition(Runner().Position2D() + aim.fromPlayer);
    Object("Shot").Send("Ready");
    RunFrames(5);
    EXPECT_EQ(The<Builder::Projectile>("Shot").direction, aim.direction) << aim.angle;
    EXPECT_NEAR(Object("Shot").Angle(), aim.angle, 0.01);
  }
}

TEST_F(GunsTest, ABurstHasAGapAfterItsFirstShotAndCountsAsOneFiring) {
  Stand(R"({name: Gun, at: [600, 500], Builder::Gun:
            {bullet: ray-shot, direction: N, externallyTriggered: true, repeat: 3, repeatDelay: 0.2, maxRepeats: 1}})");
  Object("Gun").Send("Shoot");
  Object("Gun").Send("Shoot");
  RunSeconds(0.1f);
  // Looks at 0.1, 0.3, 0.5, 0.7 and 0.9 s. One shot at 0.3 s shows the gap after the first,
  // although repeatDelay is 0.2. Staying at 3 shows that the second Shoot adds nothing under
  // maxRepeats: 1.
  for (const size_t expected : {1, 1, 2, 3, 3}) {
    EXPECT_EQ(Shots().size(), expected);
    RunSeconds(0.2f);
  }
}

TEST_F(GunsTest, GunsAndSoundsOnScreenStopWaitingASecondAfterTheyStart) {
  for (const char* block : {"Builder::Gun: {bullet: ray-shot, externallyTriggered: true}",
                            "Builder::Shoot: {bullet: ray-shot}", "Builder::PlayOnScreen: {}"}) {
    // Loaded inactive, so that the second of waiting is measured from SetActive below and not from
    // loading.
    Stand(fmt::format("{{name: Block, at: [5000, 0], active: false, {}}}", block));
    // Fetched by the base type, so that the same check serves all three components.
    const auto base = Object("Block").Get<Builder::Base>();
    ASSERT_TRUE(base) << block;
    Object("Block").SetActive(true);
    RunSeconds(0.9f);
    EXPECT_TRUE(base->Waiting()) << block;
    RunSeconds(0.2f);
    EXPECT_TRUE(base->NotWaiting()) << block;
  }
}

TEST_F(GunsTest, AThrownThingKeepsItsHeightAndIsClearedFarFromTheView) {
  Stand("{use: Cassette, name: Thrown, at: [900, 400], Vantor::Projectile: {facingLeft: true}}");
  RunSeconds(4);
  EXPECT_EQ(Object("Thrown").Position().y, 400);
  EXPECT_TRUE(RunUntil([&] { return !Exists("Thrown"); }));
}

TEST_F(GunsTest, AReusedBulletGoesWithItsShooter) {
  Stand("{use: amp, at: [1200, 0]}");
  ASSERT_TRUE(RunUntil([&] { return Shown("Wave"); }));
  Object("Amp").Destroy();
  RunFrames(2);
  // Exists and not Shown, since the wave is also hidden between flights and would then pass
  // without being gone.
  EXPECT_FALSE(Exists("Wave"));
}

TEST_F(GunsTest, AReusedBulletFliesItsTimeAndSetsOutAgainFromTheMuzzle) {
  Stand("{use: amp, at: [1200, 0]}");
  // Once the wave is hidden, its next showing marks the start of a flight. The muzzle position and
  // the flight time, between 1.6 and 1.8 s, are both measured from there.
  ASSERT_TRUE(RunUntil([&] { return !Shown("Wave"); }));
  ASSERT_TRUE(RunUntil([&] { return Shown("Wave"); }));
  // It faces left, so its muzzle is to the left of it.
  EXPECT_NEAR(Object("Wave").Position().x, Object("Amp").Position().x - 70, 10);
  RunSeconds(1.6f);
  EXPECT_TRUE(Shown("Wave"));
  RunSeconds(0.2f);
  EXPECT_FALSE(Shown("Wave"));
}

TEST_F(GunsTest, AThrowerStandsThroughItsBurst) {
  const Heard& heard = Heard::Listen();
  Stand("{use: punk, at: [1100, 400], burst: 2, every: 3}");
  ASSERT_TRUE(RunUntil([] { return !Shots().empty(); }));
  const float x = Object("Punk").Position().x;
  RunSeconds(1.6f);
  // A burst of 2 makes three throws: the first and two more. The position must match exactly, so a
  // single step during the burst would fail.
  EXPECT_EQ(heard.Count("Throw"), 3);
  EXPECT_EQ(Object("Punk").Position().x, x);
  RunSeconds(0.8f);
  EXPECT_NE(Object("Punk").Position().x, x);
  // The next burst is as long.
  ASSERT_TRUE(RunUntil([&] { return heard.Count("Throw") > 3; }, 5));
  RunSeconds(2);
  EXPECT_EQ(heard.Count("Throw"), 6);
}

TEST_F(GunsTest, AThrowUnderWayIsReleasedEvenWhenTheThrowerIsStoppedMeanwhile) {
  Stand("{use: punk, at: [1100, 400], every: 1}");
  ASSERT_TRUE(RunUntil([&] { return The<Vantor::EnemyPatrol2D>("Punk").stop; }));
  // Disabled after the thrower has stopped for the throw but before the shot is out. That one shot
  // must still come, and the next, due a second later, must not.
  The<Vantor::Throw>("Punk").disabled = true;
  RunSeconds(0.5f);
  EXPECT_EQ(Shots().size(), 1);
  RunSeconds(2);
  EXPECT_EQ(Shots().size(), 1);
}

TEST_F(GunsTest, ABlasterCountsDownFrameByFrameAndThrowsAgainAfterBeingHidden) {
  const Heard& heard = Heard::Listen();
  Stand("{use: tape-slinger, at: [1100, 0], every: 1.5}");
  ASSERT_TRUE(RunUntil([&] { return heard.Count("Throw") == 1; }));
  // One second of waiting, then half a second in the throwing pose.
  Object("Tape Slinger").SetActive(false);
  RunSeconds(1);
  Object("Tape Slinger").SetActive(true);
  // The second spent hidden does not count: 1.4 s after showing, the 1.5 s are not yet over,
  // though 2.4 s have passed since the throw.
  RunSeconds(1.4f);
  EXPECT_EQ(heard.Count("Throw"), 1);
  RunSeconds(0.2f);
  EXPECT_EQ(heard.Count("Throw"), 2);
}

TEST_F(GunsTest, ABlastersLaterPosesLastItsOwnPoseTimeWhateverTheFirstWas) {
  const Heard& heard = Heard::Listen();
  Stand("{use: tape-slinger, at: [1100, 0], every: 1.5, Vantor::GhettoBlastr: {_unThrowDelay: 0.8}}");
  ASSERT_TRUE(RunUntil([&] { return heard.Count("Throw") == 1; }));
  // One second of waiting, then 0.8 s in the pose, where the first pose took 0.5 s.
  RunSeconds(1.7f);
  EXPECT_EQ(heard.Count("Throw"), 1);
  RunSeconds(0.2f);
  EXPECT_EQ(heard.Count("Throw"), 2);
}

TEST_F(GunsTest, EveryKindOfShotCostsALifeAndLeavesTheRunnerFree) {
  for (const char* gun : {"{use: ray-gun, at: [900, 0]}", "{use: acid-pipe, at: [100, 500], every: 2}",
                          "{use: amp, at: [700, 0]}", "{use: tape-slinger, at: [900, 0]}"}) {
    Stand(gun);
    EXPECT_TRUE(RunUntil([] { return Runner().lives == 2; })) << gun;
    // Rising above 100 within a second shows that the hit has not left him held or unable to jump.
    Jump();
    EXPECT_TRUE(RunUntil([] { return Y() > 100; }, 1)) << gun;
  }
}

}  // namespace
