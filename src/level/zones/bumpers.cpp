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

  // Does nothing while the pad is re-arming or the runner is off it, so an animation that calls
  // this twice within 1.5 seconds flings him once.
  void Fling() {
    const auto runner = Vantor::Game().playerScript;
    if (!runner || refling > 0 || !touching) return;
    Reset();
    runner->EndDiveBomb();
    runner->Fling(distance, 0);
    runner->jumpedInAir = false;
    Engine::Audio().Play(sound);
  }

  // Holds off Fling for 1.5 seconds. Unspring calls it as well, to disarm the pad without a fling.
  void Reset() { refling = REARM_SECONDS; }

  bool flinging = false;  // Stays set from the first touch on.
  // True from the start, so that a spring to which no TouchingPlatform reports can still fling.
  bool touching = true;

 private:
  static constexpr float REARM_SECONDS = 1.5f;
  // A jump begun more recently than this does not count as coming down on the pad.
  static constexpr float TAKE_OFF_SECONDS = 0.1f;

  void OnStart() override { animator = Get<Engine::Animator>(); }
  void OnUpdate() override { refling -= DeltaTime(); }

  void OnTriggerEnter(Engine::Collider& other) override {
    const auto runner = Vantor::Game().playerScript;
    // Asks about the runner and not about `other`: while he is in the air and past his take-off,
    // any collider that enters counts.
    const bool landing = runner && runner->InAir() && !runner->JustJumped(TAKE_OFF_SECONDS);
    // With `alwaysFling` a runner who is not landing sets it off too, but then the collider must
    // be his own and the pad re-armed.
    if (!landing && !(alwaysFling && refling <= 0 && other.HasTag(Tags::PLAYER))) return;
    flinging = true;
    // Hidden at the touch, before the animation has flung him.
    Engine::SetShown(disableAfter, false);
    // The touch throws nobody by itself, so without an animator the pad flings only when something
    // else calls Fling.
    if (animator) animator->SetTrigger("Touch");
  }

  float distance = 800;
  bool alwaysFling = false;
  Engine::SoundName sound = "Spring";
  Engine::Ref<Engine::SceneObject> disableAfter;
  Engine::Ref<Engine::Animator> animator;
  float refling = 0;  // Until it may fling again.
};

// Disarms its child "Spring" for a moment when the runner comes at it from the wrong side.
class Unspring final : public PlayerZone {
 public:
  static void Describe(Engine::Schema<Unspring>& schema) { schema.Field("disabled", &Unspring::disabled); }

 private:
  void OnStart() override {
    // Stays null if there is no such child or it has no Spring, and the zone then does nothing.
    if (const auto pad = Object().Find("Spring")) spring = pad->Get<Spring>();
  }

  void OnPlayerEnter() override {
    // Each entry starts the 1.5 seconds again, but only until the pad's first touch: `flinging` is
    // never cleared, so from then on the zone has no effect.
    if (spring && !disabled && !spring->flinging) spring->Reset();
  }

  Engine::Ref<Spring> spring;
  bool disabled = false;
};

// Tells a spring whether the runner is on it.
class TouchingPlatform final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<TouchingPlatform>& schema) {
    schema.Field("spring", &TouchingPlatform::spring).Field("sound", &TouchingPlatform::sound);
  }

 private:
  void OnStart() override {
    // `spring` is the object that the scene names, `script` the component on it whose flag is set
    // here.
    if (spring) script = spring->Get<Spring>();
  }

  void OnTriggerEnter(Engine::Collider& other) override {
    // Heeds the collider tagged as the player's wrapper, not the one tagged as the player that
    // Spring itself looks for.
    if (!script || !other.HasTag(Tags::PLAYER_WRAPPER)) return;
    script->touching = true;
    if (!sound.empty()) Engine::Audio().Play(sound);
  }

  void OnTriggerExit(Engine::Collider& other) override {
    // A runner who leaves before the animation calls Fling is not thrown, because Fling checks
    // this flag at that moment.
    if (script && other.HasTag(Tags::PLAYER_WRAPPER)) script->touching = false;
  }

  Engine::Ref<Engine::SceneObject> spring;
  Engine::SoundName sound;
  Engine::Ref<Spring> script;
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

  // Turns by an amount, where Swing first turns to a set angle, so the result depends on where the
  // flipper stands when this is called.
  Engine::Routine ReturnFlipper() { return Engine::RotateBy(Object(), RETURN_TURNS, SWING_SECONDS); }

 private:
  static constexpr float REARM_SECONDS = 1, SWING_SECONDS = 0.1f;
  static constexpr float RAISED_ANGLE = 45, RETURN_TURNS = -0.15f;

  // Looked up once. If there is no player at this point, the flipper never bats.
  void OnStart() override { player = Game().playerScript; }
  void OnUpdate() override { resetTimer -= DeltaTime(); }

  // Heeds staying and not just entering, so a runner who is still on it is batted again when the
  // second is up.
  void OnTriggerStay(Engine::Collider& other) override {
    if (!player || resetTimer > 0 || !other.Object().HasTag(Tags::PLAYER)) return;
    // The lock of 1 second leaves room for the 0.1 seconds up and the 0.1 back, so one swing is
    // over before the next begins.
    resetTimer = REARM_SECONDS;
    // Not awaited: the runner is flung as the swing starts, not when the flipper is up.
    Run(Swing());
    player->Fling(flingDistance, 0);
    Engine::Audio().Play("Flipper");
  }

  Engine::Routine Swing() {
    // The way back starts only when this turn has finished; both move the same object.
    co_await Engine::RotateTo(Object(), RAISED_ANGLE, SWING_SECONDS);
    co_await ReturnFlipper();
  }

  float flingDistance = 5;
  Engine::Ref<Player> player;
  float resetTimer = 0;  // Until it bats again.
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
    _position = Position();
    // Also the flag by which OnPhysicsStep holds the block in place. Until it is set, `_position`
    // means nothing and the block may be moved.
    bornReady = true;
  }

  // A hidden reward goes before a prefab, and only one of them is given. The check for the first
  // time is in OnCollisionEnter, so a direct call gives a reward each time.
  void RewardPowerUp() {
    if (revealReward) {
      revealReward->SetActive(true);
      if (sound) Engine::Audio().Play("Open");
    } else if (powerUpPrefab) {
      // An offset of zero stands for the default: a block at (100, 50) puts the power-up at (100,
      // 92).
      const Engine::Vec2 place = Position2D() + (offset == Engine::Vec2() ? DEFAULT_OFFSET : offset);
      const auto powerUp = Engine::Scenes().Instantiate(powerUpPrefab, place).Get<PowerUp>();
      // A speed of 0 leaves the power-up as its prefab has it, reward and direction included,
      // since the three are passed together.
      if (powerUp && speed != 0) powerUp->SetRewardDirectionAndSpeed(reward, direction, speed);
    }
  }

  void EndBounce() {
    if (_animator) _animator->SetBool("Bouncing", false);
  }

 private:
  static constexpr Engine::Vec2 DEFAULT_OFFSET{0, 42};
  // For a unit normal this allows about 53 degrees to either side of straight up: (0.6, 0.8)
  // passes and (0.8, 0.6) does not.
  static constexpr float FROM_BELOW = 0.6f;
  static constexpr std::string_view s_TriggerBounce = "Bounce";

  void OnWake() override {
    _rigidbody = Get<Engine::RigidBody>();
    _animator = Object().GetInChildren<Engine::Animator>();
    // Pins a block that the scene marks as ready at its starting place, before any physics step
    // can compare against `_position`.
    if (bornReady) Ready();
  }

  void OnStart() override { player = Game().playerScript; }

  void OnPhysicsStep() override {
    if (_rigidbody) {
      // Takes away whatever motion a collision has given the body, so that the block stays solid
      // under a hit.
      _rigidbody->velocity = {};
      _rigidbody->angularVelocity = 0;
    }
    // Undoes any shift since the last step. To move a pinned block for good, move it and then call
    // Ready again.
    if (bornReady && Position() != _position) Object().SetPosition(_position);
  }

  void OnCollisionEnter(const Engine::Collision& collision) override {
    if (!player || !collision.other.HasTag(Tags::PLAYER_WRAPPER)) return;
    // Sounds at every touch of the wrapper, also from above or the side, since the direction is
    // tested only afterwards.
    Engine::Audio().Play("Bump Up");
    const auto fromBelow = [](const Engine::ContactPoint& contact) { return contact.normal.y > FROM_BELOW; };
    // One contact from below is enough, but a runner with his feet on the ground does not bump the
    // block.
    if (player->IsGrounded() || std::ranges::none_of(collision.contacts, fromBelow)) return;

    if (_animator) _animator->SetTrigger(s_TriggerBounce);
    player->EndJump();
    // The exchange returns the old value while setting the new: false at the first hit, which
    // gives the reward, and true at each later one, which only jolts the block and ends the jump.
    if (!std::exchange(_hasRewardedPowerUp, true)) RewardPowerUp();
  }

  Engine::Ref<Engine::SceneObject> revealReward;
  Engine::Template powerUpPrefab;
  Rewards reward = Rewards::None;
  Directions direction = Directions::Right;
  Engine::Vec2 offset;
  float speed = 200;
  bool bornReady = false, sound = true;

  Engine::Ref<Engine::Animator> _animator;
  bool _hasRewardedPowerUp = false;
  Engine::Ref<Engine::RigidBody> _rigidbody;
  Engine::Vec3 _position;
  Engine::Ref<Player> player;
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
