/*
 * Plays the sample course with simulated stick and button input and checks score, lives,
 * ammunition and positions along the way. The fixture loads the scene, takes over the character
 * and then looks up the player, so each test begins with a fresh course. Most tests teleport to
 * the stretch they need instead of running there.
 */
#include "character_test.h"
#include "controller/samples/sample_player.h"
#include "controller/samples/targets.h"
#include "support/heard.h"

namespace {

class Samples : public CharacterTest {
 protected:
  Samples() {
    Engine::Scenes().LoadSceneNow("controller-samples");
    TakeOver();
    player = The<KzSamplePlayer>("Player");
  }

  // Lets go of the stick and plays ten more steps, so that the caller's next press does not begin
  // with the stick held. The assertion ends only this helper, not the calling test.
  void RunTo(float x) {
    stick.x = 1;
    ASSERT_TRUE(PlayUntil([&] { return X() > x; }));
    stick.x = 0;
    Play(10);
  }

  Engine::Ref<KzSamplePlayer> player;
};

TEST_F(Samples, TheCourseCanBeFoughtThroughToItsExit) {
  const Heard& heard = Heard::Listen();
  RunTo(400);
  EXPECT_EQ(std::tuple(player->m_score, player->m_life, hero->m_attacks.m_attacks[0].m_ammo),
            std::tuple(120, 4, 5));

  for (const bool standing : {true, false}) {
    Press("Punch");
    Play(40);
    EXPECT_EQ(Shown("Crate"), standing);
  }

  RunTo(600);
  stick.x = 1;
  Play(12);
  Press("Jump");
  Land();
  stick.x = 0;
  EXPECT_EQ(heard.Count("Jump"), 1);
  for (int shot = 0; shot < 2; ++shot) {
    // Checked before each shot, so the second pass shows that one shot leaves the door where it
    // was.
    EXPECT_EQ(Object("Door").Position().y, 0);
    Press("Shoot");
    Play(60);
  }
  EXPECT_FALSE(Shown("Blob"));
  EXPECT_EQ(player->m_life, 4);

  // The exit fades to black over half a second before the level loads again.
  RunTo(2400);
  Play(10);
  // Twenty steps after he crossed the line the old character still exists; fifty later the reload
  // has destroyed him, and the crate he smashed is back.
  EXPECT_TRUE(hero);
  Play(50);
  EXPECT_FALSE(hero);
  EXPECT_TRUE(Shown("Crate"));
}

TEST_F(Samples, SpikesKnockHimBackAndDeathRestartsTheScene) {
  Teleport({860, 0});
  Play(10);
  EXPECT_EQ(player->m_life, 2);
  EXPECT_LT(X(), 850);
  EXPECT_TRUE(player->IsGodModeEnabled());
  Play(60);
  EXPECT_FALSE(player->IsGodModeEnabled());

  // The spikes left 2 of his 3 lives, so a hit of 2 kills. The restarted scene has a new player,
  // which must be looked up again.
  player->OnHit(2, {});
  EXPECT_TRUE(player->IsDead());
  Play(90);
  EXPECT_EQ(The<KzSamplePlayer>("Player").m_life, 3);
}

TEST_F(Samples, AStompCountsOnceAndABumpHurts) {
  Teleport({1520, 120});
  ASSERT_TRUE(PlayUntil([&] { return hero->GetVelocity().y > 0; }));
  EXPECT_FALSE(The<KzSampleBlob>("Blob").IsDead());
  EXPECT_EQ(player->m_life, 3);

  Teleport({1640, 0});
  EXPECT_TRUE(PlayUntil([&] { return player->m_life == 2; }));
}

TEST_F(Samples, ADiveSmashesTheCrate) {
  Teleport({500, 300});
  Press("Dive");
  Play(60);
  EXPECT_FALSE(Shown("Crate"));
}

TEST_F(Samples, PlatformsFerryLiftAndDropHimOutOfTheLevel) {
  Teleport({-1100, 0});
  Play(300);
  EXPECT_NEAR(X(), Object("Ferry").Position().x, 0.5);
  EXPECT_EQ(Object("Lift").Position().y, -40);

  Teleport({-1750, 0});
  Play(180);
  EXPECT_NEAR(Y(), 300, 0.1);

  Teleport({-1500, 0});
  Play(120);
  EXPECT_NEAR(Y(), -400, 20);
  stick.x = -1;
  EXPECT_TRUE(PlayUntil([&] { return player->IsDead(); }));
}

// The wait before the fall counts time, so a trap that was switched off meanwhile still falls.
TEST_F(Samples, ATrapSwitchedOffAndOnStillFalls) {
  Teleport({-1500, 0});
  Play(10);
  Object("Trap").SetActive(false);
  Play(60);
  Object("Trap").SetActive(true);
  Teleport({-1500, 0});
  EXPECT_TRUE(PlayUntil([&] { return Object("Trap").Position().y < -200; }));
}

}  // namespace
