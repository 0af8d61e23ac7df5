/*
 * Plays whole boss fights with a simple automatic player and checks how they end. Stage puts a
 * boss into a level, and FightUntil calls Fight once a frame until the wanted state is reached,
 * the runner dies or a minute is over. Fight decides from the distances Ahead gives, measured in
 * the direction he runs. The horror and the door are played without it.
 */
#include "engine/physics/collider.h"
#include "level/enemies/jump_on_head.h"
#include "support/heard.h"
#include "support/level_test.h"

namespace {

constexpr float ARENA_LEFT = 1200, ARENA_RIGHT = ARENA_LEFT + 1700;

class ArenaBossTest : public LevelTest {
 protected:
  // The text goes straight between the braces, so it may carry further fields, as in
  // "boss-sheriff, stomps: 1".
  void Stage(const char* boss) { Play(fmt::format("[{{use: {}, at: [{}, 0]}}]", boss, ARENA_LEFT)); }

  // Positive in front of the runner, whichever way he goes: at 1500 and moving left, a thing at
  // 1400 is 100 ahead.
  static float Ahead(const Engine::SceneObject& thing) {
    return (thing.Position().x - X()) * (Runner().MovingLeft() ? -1.0f : 1.0f);
  }

  // One frame of a player who jumps shots, lands on an open boss, and double-jumps a guarded one.
  static void Fight() {
    Vantor::Player& runner = Runner();
    const auto boss = Engine::Scenes().FindFirst<Vantor::JumpOnHead>();
    if (!boss || boss->killedEm) return;
    // The boss can be stomped while the collider of its Spot is on.
    const bool open = boss->Object().Find("Spot")->Get<Engine::Collider>()->Enabled();
    const float gap = Ahead(boss->Object());
    if (runner.InAir()) {
      // The second jump waits until he is falling, low and near the boss, and is made once in a
      // flight.
      if (!open && runner.goingDown && Y() < 220 && std::abs(gap) < 300 && !runner.jumpedInAir) runner.Jump();
      return;
    }
    // An open boss is jumped at from farther off, 390 instead of 300.
    if (gap > 0 && gap < (open ? 390 : 300)) runner.Jump();
    for (const auto& shot : Engine::Scenes().FindAllTagged(Tags::PROJECTILE)) {
      if (Ahead(*shot) > 0 && Ahead(*shot) < 200) runner.Jump();
    }
  }

  bool FightUntil(const std::function<bool()>& over) {
    const Engine::Ref<Vantor::Player> fighter = Runner();
    RunUntil(
        [&] {
          Fight();
          return fighter->killing || over();
        },
        60);
    // Asks again instead of returning what RunUntil gave, because the run also stops when the
    // runner dies. The condition is therefore called more than once and must bear that.
    return over();
  }
};

TEST_F(ArenaBossTest, TheGateKeepersHoldTheRunnerUntilTheyAreBeaten) {
  for (const char* boss : {"boss-sheriff", "boss-mirrorball"}) {
    Stage(boss);
    // This point lies 100 beyond the arena's right end, so he has to get past the gate to reach
    // it.
    ASSERT_TRUE(FightUntil([&] { return X() > ARENA_RIGHT + 100; })) << boss;
    EXPECT_FALSE(Exists("Gate"));
    EXPECT_TRUE(Shown("Prize"));
    RunSeconds(3);
    EXPECT_TRUE(Runner().shielded);
    EXPECT_NEAR(Object("Main Camera").Position().x, X() + 320, 60);
  }
}

TEST_F(ArenaBossTest, AStompOnAGuardedBossHurtsTheRunnerAndNotTheBoss) {
  for (const char* boss : {"boss-sheriff, stomps: 1", "boss-mirrorball, stomps: 1"}) {
    Stage(boss);
    RunTo(ARENA_LEFT + 500);
    const auto hitPoints = Engine::Scenes().FindFirst<Vantor::JumpOnHead>();
    hitPoints->Hit();
    EXPECT_FALSE(hitPoints->killedEm) << boss;
    EXPECT_EQ(Runner().lives, 2) << boss;
  }
}

TEST_F(ArenaBossTest, TheApesDefeatEndsTheLevelOnceAndForGood) {
  const Heard& heard = Heard::Listen();
  Stage("boss-woofer");
  ASSERT_TRUE(FightUntil([] { return Manager().LevelEnded(); }));
  EXPECT_GT(heard.Count("Roar"), 0);
  // Once the level has ended, even a forced kill must neither start a death nor end the level
  // again.
  Runner().Kill(true, true);
  RunSeconds(4);
  EXPECT_FALSE(Runner().killing);
  EXPECT_EQ(heard.Count("Level End"), 1);
}

TEST_F(ArenaBossTest, TheHorrorCanBeOutlastedAndLeftByItsPortal) {
  Stage("boss-late-fee");
  const auto near = [&](const char* name, float gap) {
    return Shown(name) && Ahead(Object(name)) > 0 && Ahead(Object(name)) < gap;
  };
  // Steers and reports in one: it jumps the low saws, slides under the high one and returns
  // whether the level is over.
  const auto dodge = [&] {
    if (Runner().OnGround() && (near("Near Saw", 240) || near("Far Saw", 240))) Runner().Jump();
    if (Runner().IsRunning() && near("High Saw", 250)) Runner().Slide();
    return Manager().LevelEnded();
  };
  // After 12 s the level must still be going on; the portal has to end it within the next 8.
  EXPECT_FALSE(RunUntil(dodge, 12));
  EXPECT_TRUE(Shown("High Saw"));
  EXPECT_TRUE(RunUntil(dodge, 8));
  EXPECT_EQ(Runner().lives, 3);
}

TEST_F(ArenaBossTest, TheDoorTakesRunnerAndViewToTheBoss) {
  Play("[{use: boss-door, at: [600, 0], dx: 5000, boss: Kong}]");
  RunTo(600);
  RunSeconds(0.7f);
  EXPECT_NEAR(X(), 5750, 60);
  EXPECT_NEAR(Object("Main Camera").Position().x, X() + 320, 100);
  EXPECT_EQ(Object("Woofer").Position().x, 6900);
}

}  // namespace
