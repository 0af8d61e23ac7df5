/*
 * Drives the character through its states, from slides, crouches and glides to wall jumps, shifts,
 * attacks and death. A test builds a small scene with Start, sets the stick, the held buttons or a
 * state, plays a number of steps and then compares position, velocity, state or the diary of
 * callbacks. Tests that compare several cases call Start again for each one.
 */
#include "character_test.h"
#include "controller/bullet.h"

namespace {

using States = CharacterTest;

TEST_F(States, ASlideLastsOneStepButItsAnimationRunsOn) {
  Start();
  stick.x = 1;
  Play(10);
  hero->SetState(State::Slide);
  EXPECT_EQ(diary->entries, "slide ");
  Play(20);
  EXPECT_EQ(hero->GetState(), State::Standard);
  EXPECT_TRUE(hero->GetAnim()->InState("slide"));
}

TEST_F(States, StandingAndFallingSetTheAnimationSpeedOnlyAsTheyStart) {
  for (const bool falling : {false, true}) {
    SCOPED_TRACE(falling);
    // From 3000 up he is still falling when both runs of ten steps are over.
    Start(FLOOR, {0, falling ? 3000.0f : 0.0f});
    Play(10);
    EXPECT_TRUE(hero->GetAnim()->InState(falling ? "fall" : "stand"));
    // Written by hand once the animation runs: a state that set the speed at every step would
    // overwrite the 0.5.
    hero->GetAnim()->speed = 0.5f;
    Play(10);
    EXPECT_EQ(hero->GetAnim()->speed, 0.5f);
  }
}

TEST_F(States, NeitherTheDeadNorTheHeldMove) {
  Start();
  stick.x = 1;
  Play(10);
  const float x = X();
  hero->SetState(State::Die);
  Play(10);
  EXPECT_EQ(hero->GetState(), State::Dead);
  hero->SetControlled(true);
  Play(10);
  EXPECT_EQ(X(), x);

  hero->SetControlled(false);
  // Giving up control also brings him back from Dead to Standard. The stick is still held from the
  // start, so a single step moves him.
  EXPECT_EQ(hero->GetState(), State::Standard);
  EXPECT_TRUE(hero->IsOnGround());
  Play(1);
  EXPECT_GT(X(), x);
}

TEST_F(States, ACrouchUnderALowCeilingCrawlsOutBeforeStanding) {
  Start(std::string(FLOOR) + "- {use: ledge, at: [100, 150], width: 200, height: 50}");
  // He has to crouch in the open before he is put under the ledge. The stick stays untouched, so
  // it is the crouch itself that carries him out.
  hero->ducking = true;
  Play(1);
  hero->Object().SetX(150);
  hero->ducking = false;
  Play(5);
  EXPECT_TRUE(hero->IsCrouched());
  ASSERT_TRUE(PlayUntil([&] { return !hero->IsCrouched(); }));
  EXPECT_GT(X(), 320);
}

TEST_F(States, TheBoxIsWholeAgainHoweverACrouchEnds) {
  // A crouch ended by a reset, one entered from a slide, and one ended by a jump. The comma runs
  // each pair in order.
  const std::function<void()> ways[] = {
      [&] { hero->Crouch(), hero->ResetController(); },
      [&] { hero->SetState(State::Slide), hero->Crouch(); },
      [&] { hero->Crouch(), hero->Jump(100, 100, 0); },
  };
  for (const auto& way : ways) {
    Start();
    way();
    Play(1);
    EXPECT_EQ(hero->GetMotor().GetBoxCollider().Size(), Vec2(50, 150));
    EXPECT_EQ(hero->GetMotor().GetBoxCollider().Offset(), Vec2(0, 75));
  }
}

TEST_F(States, AGlideSlowsOnlyTheFallAndOnlyOnce) {
  Start(FLOOR, {0, 3000});
  hero->SetVelocity({0, 800});
  held = {"Glide"};
  Play(12);
  EXPECT_EQ(hero->GetState(), State::Glide);
  // Twelve steps are 0.2 seconds, in which gravity takes 680 from 800 and leaves 120 upward: the
  // glide is on but does not touch the rise. After 32 steps a plain fall would be near -1013, so
  // staying above -200 shows the glide at work.
  EXPECT_NEAR(hero->GetVelocity().y, 800 - 3400 * 0.2, 1);
  Play(20);
  EXPECT_GT(hero->GetVelocity().y, -200);
  Play(20);
  EXPECT_EQ(hero->GetState(), State::Standard);
}

TEST_F(States, SlidesDownAndJumpsOffOnlyAWallThatAllowsIt) {
  for (const bool allowed : {true, false}) {
    Start(fmt::format(
        "- {{use: block, at: [25, 2000], height: 9000, KzMaterial: {{m_wallSlide: {0}, m_wallJump: {0}}}}}",
        allowed ? "True" : "Default"));
    stick.x = 1;
    Play(30);
    // Each check compares with allowed, so the same lines demand the slide and the jump from one
    // wall and their absence from the other.
    EXPECT_EQ(hero->GetVelocity().y > -500, allowed);
    Press("Jump");
    Play(16);
    EXPECT_EQ(X() < -20 && hero->GetVelocity().y > 0 && !hero->IsFacingRight(), allowed);
    Play(30);
    EXPECT_TRUE(hero->m_basic.m_autoRotate);
  }
}

TEST_F(States, AShiftHangsThenDivesUntilItMeetsTheGround) {
  Start(FLOOR, {0, 400});
  hero->m_shift.m_shifts[0].m_stopOnHit = true;
  Press("Dive");
  const float y = Y();
  Play(4);
  EXPECT_EQ(Y(), y);
  Play(4);
  EXPECT_TRUE(hero->IsShifting());
  EXPECT_NEAR(hero->GetVelocity().y, -1200, 0.1);
  Land();
  Play(1);
  EXPECT_EQ(hero->GetState(), State::Standard);
}

// Counts attacks, and lets everything through unless it is `solid`.
class Dummy final : public KzHitable {
 public:
  bool OnMeleeAttackHit(KzCharacterController&, KzHitZone&) override { return ++hits; }
  // Counts before it looks at solid, so a bullet that passes through is recorded too.
  bool OnBulletHit(Engine::Ref<KzCharacterController>, KzBullet&) override { return ++hits && solid; }
  bool OnCharacterTouch(KzCharacterController&, RayType, const Engine::RayHit&, float, KzMaterial*) override {
    return solid;
  }

  int hits = 0;
  bool solid = false;
};

TEST_F(States, APunchLandsOnceAndAResetCutsItShort) {
  Start(std::string(FLOOR) + "- {use: sample-box, name: Dummy, at: [100, 0]}");
  const Dummy& dummy = Object("Dummy").Add<Dummy>();
  Press("Punch");
  Play(30);
  EXPECT_EQ(dummy.hits, 1);
  Press("Punch");
  hero->ResetController();
  // The single hit belongs to the first punch. The reset stops the second before it can land, yet
  // that one still reports attacked.
  EXPECT_EQ(diary->entries, "hit attacked attacked land ");
}

TEST_F(States, BulletsAndRaysPassWhatWavesThemThroughAndAmmunitionRunsOut) {
  Start(std::string(FLOOR) + "- {use: sample-box, name: $(1 + $i), repeat: 3, at: [-200 - 200 * $i, 0]}");
  const Dummy& ghost = Object("1").Add<Dummy>();
  Dummy& wall = Object("2").Add<Dummy>();
  const Dummy& hidden = Object("3").Add<Dummy>();
  wall.solid = true;
  hero->GetMotor().Flip();
  for (int shot = 0; shot < 4; ++shot) {
    Press("Shoot");
    Play(40);
  }
  // Four presses but three bullets, as the ammunition is spent. Each passes the ghost at -200 and
  // stops at the wall at -400, so the box at -600 gets none.
  EXPECT_EQ(std::tuple(ghost.hits, wall.hits, hidden.hits), std::tuple(3, 3, 0));
  EXPECT_FALSE(Exists("Bullet"));

  stick.x = -1;
  Play(60);
  EXPECT_NEAR(X(), -335, 0.01);
}

}  // namespace
