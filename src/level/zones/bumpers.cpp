// Things that the runner bounces off: spring pads, flippers and the block that he bumps from below.

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/set_shown.h"
#include "level/zones/components.h"
#include "level/zones/player_zone.h"
#include "player/player.h"
#include "player/power_up.h"

namespace Builder {
namespace {

// A pad that gives under a falling runner. Its "Touch" animation calls Fling as it springs back.
class Spring final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Spring>& schema) {
    schema.Field("distance", &Spring::distance, Engine::NotNegative())
        .Field("touching", &Spring::touching)
        .Field("alwaysFling", &Spring::alwaysFling)
        .Field("sound", &Spring::sound)
        .Field("disableAfter", &Spring::disableAfter)
        .Operation("Fling", &Spring::Fling)
        .Operation("Reset", &Spring::Reset);
  }

  void Fling() {
    const auto runner = Vantor::Game().playerScript;
    if (!runner || !Armed() || !touching) return;
    Reset();
    runner->EndDiveBomb();
    runner->Fling(distance, 0);
    runner->jumpedInAir = false;
    Engine::Audio().Play(sound);
  }

  void Reset() { armedAt = Now() + REARM_SECONDS; }

  bool flinging = false;  // Stays set from the first touch on.
  bool touching = true;

 private:
  static constexpr float REARM_SECONDS = 1.5f;
  static constexpr float TAKE_OFF_SECONDS = 0.1f;

  bool Armed() const { return Now() >= armedAt; }

  void OnTriggerEnter(Engine::Collider& other) override {
    const auto runner = Vantor::Game().playerScript;
    const bool landing = runner && runner->InAir() && !runner->JustJumped(TAKE_OFF_SECONDS);
    if (!landing && !(alwaysFling && Armed() && other.HasTag(Tags::PLAYER))) return;
    flinging = true;
    Engine::SetShown(disableAfter, false);
    if (const auto animator = Get<Engine::Animator>()) animator->SetTrigger("Touch");
  }

  float distance = 800;
  bool alwaysFling = false;
  Engine::SoundName sound = "Spring";
  Engine::Ref<Engine::SceneObject> disableAfter;
  float armedAt = 0;
};

// Disarms its child "Spring" for a moment when the runner comes at it from the wrong side.
class Unspring final : public PlayerZone {
 public:
  static void Describe(Engine::Schema<Unspring>& schema) { schema.Field("disabled", &Unspring::disabled); }

 private:
  void OnPlayerEnter() override {
    const auto pad = Object().Find("Spring");
    const auto spring = pad ? pad->Get<Spring>() : nullptr;
    if (spring && !disabled && !spring->flinging) spring->Reset();
  }

  bool disabled = false;
};

// Tells a spring whether the runner is on it.
class TouchingPlatform final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<TouchingPlatform>& schema) {
    schema.Field("spring", &TouchingPlatform::spring).Field("sound", &TouchingPlatform::sound);
  }

 private:
  void OnTriggerEnter(Engine::Collider& other) override {
    if (!spring || !other.HasTag(Tags::PLAYER_WRAPPER)) return;
    spring->touching = true;
    Engine::Audio().Play(sound);
  }

  void OnTriggerExit(Engine::Collider& other) override {
    if (spring && other.HasTag(Tags::PLAYER_WRAPPER)) spring->touching = false;
  }

  Engine::Ref<Spring> spring;
  Engine::SoundName sound;
};

}  // namespace
}  // namespace Builder

namespace Vantor {
namespace {

// Swings up about its origin and bats the runner into the air.
class PinballFlipper final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<PinballFlipper>& schema) {
    schema.Field("flingDistance", &PinballFlipper::flingDistance, Engine::NotNegative())
        .Operation("ReturnFlipper", &PinballFlipper::ReturnFlipper);
  }

  Engine::Routine ReturnFlipper() { return Engine::RotateBy(Object(), RETURN_TURNS, SWING_SECONDS); }

 private:
  static constexpr float REARM_SECONDS = 1, SWING_SECONDS = 0.1f;
  static constexpr float RAISED_ANGLE = 45, RETURN_TURNS = -0.15f;

  void OnTriggerStay(Engine::Collider& other) override {
    const auto runner = Game().playerScript;
    if (!runner || Now() < armedAt || !other.HasTag(Tags::PLAYER)) return;
    armedAt = Now() + REARM_SECONDS;
    Run(Swing());
    runner->Fling(flingDistance, 0);
    Engine::Audio().Play("Flipper");
  }

  Engine::Routine Swing() {
    co_await Engine::RotateTo(Object(), RAISED_ANGLE, SWING_SECONDS);
    co_await ReturnFlipper();
  }

  float flingDistance = 5;
  float armedAt = 0;
};

// A solid block that jolts when it is hit from below, and gives up its reward the first time.
class BouncyBlock final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<BouncyBlock>& schema) {
    schema.Field("revealReward", &BouncyBlock::revealReward)
        .Field("powerUpPrefab", &BouncyBlock::powerUpPrefab)
        .Field("reward", &BouncyBlock::reward)
        .Field("direction", &BouncyBlock::direction)
        .Field("offset", &BouncyBlock::offset)
        .Field("speed", &BouncyBlock::speed)
        .Field("bornReady", &BouncyBlock::bornReady)
        .Field("sound", &BouncyBlock::sound)
        .Operation("Ready", &BouncyBlock::Ready)
        .Operation("RewardPowerUp", &BouncyBlock::RewardPowerUp)
        .Operation("EndBounce", &BouncyBlock::EndBounce);
  }

  // Pins it where it stands.
  void Ready() {
    pin = Position();
    bornReady = true;
  }

  void RewardPowerUp() {
    if (revealReward) {
      revealReward->SetActive(true);
      if (sound) Engine::Audio().Play("Open");
    } else if (powerUpPrefab) {
      const Engine::Vec2 place = Position2D() + (offset == Engine::Vec2() ? DEFAULT_OFFSET : offset);
      const auto powerUp = Engine::Scenes().Instantiate(powerUpPrefab, place).Get<PowerUp>();
      if (powerUp && speed != 0) powerUp->SetRewardDirectionAndSpeed(reward, direction, speed);
    }
  }

  void EndBounce() {
    if (animator) animator->SetBool("Bouncing", false);
  }

 private:
  static constexpr Engine::Vec2 DEFAULT_OFFSET{0, 42};
  static constexpr float FROM_BELOW = 0.6f;

  void OnWake() override {
    body = Get<Engine::RigidBody>();
    animator = Object().GetInChildren<Engine::Animator>();
    if (bornReady) Ready();
  }

  void OnPhysicsStep() override {
    if (body) {
      body->velocity = {};
      body->angularVelocity = 0;
    }
    if (bornReady && Position() != pin) Object().SetPosition(pin);
  }

  void OnCollisionEnter(const Engine::Collision& collision) override {
    const auto runner = Game().playerScript;
    if (!runner || !collision.other.HasTag(Tags::PLAYER_WRAPPER)) return;
    Engine::Audio().Play("Bump Up");
    const auto fromBelow = [](const Engine::ContactPoint& contact) { return contact.normal.y > FROM_BELOW; };
    if (runner->IsGrounded() || std::ranges::none_of(collision.contacts, fromBelow)) return;

    if (animator) animator->SetTrigger("Bounce");
    runner->EndJump();
    if (!std::exchange(rewarded, true)) RewardPowerUp();
  }

  Engine::Ref<Engine::SceneObject> revealReward;
  Engine::Template powerUpPrefab;
  Rewards reward = Rewards::None;
  Directions direction = Directions::Right;
  Engine::Vec2 offset;
  float speed = 200;
  bool bornReady = false, sound = true;

  Engine::Ref<Engine::RigidBody> body;
  Engine::Ref<Engine::Animator> animator;
  Engine::Vec3 pin;
  bool rewarded = false;
};

}  // namespace
}  // namespace Vantor

void RegisterBumpers(Engine::Registry& registry) {
  registry.Add<Builder::Spring>("Builder::Spring");
  registry.Add<Builder::TouchingPlatform>("Builder::TouchingPlatform");
  registry.Add<Builder::Unspring>("Builder::Unspring");
  registry.Add<Vantor::BouncyBlock>("Vantor::BouncyBlock");
  registry.Add<Vantor::PinballFlipper>("Vantor::PinballFlipper");
}
