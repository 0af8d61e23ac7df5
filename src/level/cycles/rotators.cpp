// Components that turn, mirror or orbit their object.

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "level/base.h"
#include "level/cycles/components.h"
#include "level/interfaces.h"

using Engine::Vec3;

namespace Builder {
namespace {

// Orbits a target clockwise, staying upright.
class RotateAround final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<RotateAround>& schema) {
    schema.Field("speed", &RotateAround::speed)
        .Field("target", &RotateAround::target)
        .Field("zAxis", &RotateAround::zAxis)
        .Rule("expected an axis with a length", [](auto& orbit) { return orbit.zAxis != Vec3(); });
  }

 private:
  void OnStart() override { speed = -speed; }

  void OnPhysicsStep() override {
    if (!target) return;
    const Engine::Quat step = glm::angleAxis(Engine::Radians(speed), glm::normalize(zAxis));
    Object().SetPosition(target->Position() + step * (Position() - target->Position()));
    Object().SetRotation({});
  }

  float speed =
      0;  // Degrees a physics step; turned about at the start, so that a positive one goes clockwise.
  Engine::Ref<Engine::SceneObject> target;
  Vec3 zAxis{0, 0, 1};
};

// The base of the turners with a limit. On purpose, `angle` is not compared in degrees but with the z of the
// rotation's quaternion, the sine of half the turn: 0.7 is about a quarter turn, and 1 or more is never
// reached.
class LimitedTurner : public Base {
 public:
  static void Describe(Engine::Schema<LimitedTurner>& schema) {
    schema.Field("angle", &LimitedTurner::angle)
        .Field("speed", &LimitedTurner::speed)
        .Field("goingUp", &LimitedTurner::goingUp);
  }

 protected:
  float Turned() const { return Object().Rotation().z; }
  float FrameTurn() const { return speed * DeltaTime() * (goingUp ? 1.0f : -1.0f); }

  float angle = 90;
  float speed = 150;
  bool goingUp = true;
};

// Turns until it is at its limit, and rests there.
class RotateBackAndForth final : public LimitedTurner {
  void OnUpdate() override {
    if (Turned() < angle) {
      Object().Rotate(FrameTurn());
    } else {
      goingUp = !goingUp;
    }
  }
};

// Turns by about `angle` degrees in each frame until it has passed its limit.
class FlipBackAndForth : public LimitedTurner {
 public:
  static void Describe(Engine::Schema<FlipBackAndForth>& schema) {
    schema.Inherit<LimitedTurner>().Field("immediate", &FlipBackAndForth::immediate);
  }

 protected:
  bool immediate = true;

 private:
  void OnUpdate() override {
    if (!immediate || (goingUp ? Turned() <= angle : Turned() >= angle)) return;
    const float turn = angle - FrameTurn();
    Object().Rotate(goingUp ? std::min(turn, angle) : std::max(turn, angle));
  }
};

// The same, for a switch to set off.
class RotateTo final : public FlipBackAndForth, public ISwitchable {
 public:
  static void Describe(Engine::Schema<RotateTo>& schema) {
    schema.Inherit<FlipBackAndForth>()
        .Operation("Rotate", &RotateTo::Rotate)
        .Operation("DoSwitch", &RotateTo::DoSwitch);
  }

  void Rotate() { immediate = true; }
  void DoSwitch() override { Rotate(); }
};

// Swings from -angle to +angle and back, once the player is near.
class Pendulum final : public Base {
 public:
  static void Describe(Engine::Schema<Pendulum>& schema) {
    schema.Field("angle", &Pendulum::angle)
        .Field("speed", &Pendulum::speed)
        .Field("activateR", &Pendulum::activateR)
        .Field("activateL", &Pendulum::activateL)
        .Field("playerDistance", &Pendulum::playerDistance)
        .Field("derotator", &Pendulum::derotator)
        .Rule("expected an angle between -180 and 180",
              [](auto& pendulum) { return std::abs(pendulum.angle) < 180; })
        .Operation("resetTimer", &Pendulum::ResetTimer);
  }

  void ResetTimer() { startTime = 0; }

 private:
  // A quarter turn of the cycle, as it is written; the float nearest half of pi.
  static constexpr float QUARTER = 1.5707964f;

  void OnStart() override {
    qStart = Engine::RotationZ(angle);
    qEnd = Engine::RotationZ(-angle);
  }

  void OnPhysicsStep() override {
    if (playerDistance != 0 && !NearPlayer(playerDistance)) return;
    if (activateR) return Swing();
    if (!activateL) ResetTimer();
  }

  void Swing() {
    startTime += DeltaTime();
    const float weight = (std::sin(startTime * speed + QUARTER) + 1) * 0.5f;
    const Engine::Quat rotation = glm::normalize(glm::lerp(qStart, qEnd, weight));
    Object().SetRotation(rotation);
    if (derotator) derotator->SetAngle(-rotation.z);
  }

  float angle = 90;
  float speed = 1.5f;      // Radians of its cycle a second.
  bool activateR = false;  // It swings.
  bool activateL = false;  // It keeps its place in the cycle while it does not.
  float playerDistance = 0;
  Engine::Ref<Engine::SceneObject> derotator;
  Engine::Quat qStart, qEnd;
  float startTime = 0;
};

// Leans its object when it starts.
class Tilt final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Tilt>& schema) { schema.Field("amount", &Tilt::amount); }

 private:
  void OnStart() override { Object().Rotate(amount); }

  float amount = 0;
};

// May mirror its object when it wakes. The draw is from 1 to 9, so odds of 10 always do and odds of 1 never.
class RandomDirection final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<RandomDirection>& schema) {
    schema.Field("oddsInTen", &RandomDirection::oddsInTen);
  }

 private:
  void OnWake() override {
    const auto draw = static_cast<float>(Engine::Random().Range(1, 10));
    if (oddsInTen > draw) Object().SetLocalScale(Object().LocalScale() * Vec3(-1, 1, 0));
  }

  float oddsInTen = 5;
};

}  // namespace
}  // namespace Builder

namespace Vantor {
namespace {

// Spins while it is near the view, changing direction every `flipTimer` seconds if that is set.
class Rotate final : public Builder::Viewed {
 public:
  static void Describe(Engine::Schema<Rotate>& schema) {
    schema.Field("speed", &Rotate::speed)
        .Field("right", &Rotate::right)
        .Field("threeD", &Rotate::threeD)
        .Field("always", &Rotate::always)
        .Field("flipTimer", &Rotate::flipTimer);
  }

 private:
  void OnStart() override {
    flip = flipTimer > 0;
    if (flip) _flipTimer = flipTimer;
  }

  void OnPhysicsStep() override {
    if (!always && !NearView()) return;
    flipTimer -= DeltaTime();
    if (flip && flipTimer <= 0) {
      flipTimer = _flipTimer;
      right = !right;
      Engine::Audio().Play("Spikes");
    }
    const Vec3 axis = threeD ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
    Object().Rotate(axis * ((right ? -speed : speed) * DeltaTime()));
  }

  float speed = 1;
  bool right = true, threeD = false, always = false;
  // Counts down to the next change of direction, from the period it was given.
  float flipTimer = 0, _flipTimer = 0;
  bool flip = false;
};

// Travels along its own x axis, while its animation rolls the picture.
class Roll final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Roll>& schema) {
    schema.Field("speed", &Roll::speed).Field("right", &Roll::right);
  }

 private:
  void OnStart() override {
    animator = Get<Engine::Animator>();
    if (animator) animator->SetBool("Right", right);
    if (!right) speed = -speed;
  }

  void OnUpdate() override { Object().Move(Object().Right() * (speed * DeltaTime())); }

  float speed = 0;  // Made negative at the start for a roll to the left.
  bool right = false;
  Engine::Ref<Engine::Animator> animator;
};

// Spins about its upright axis.
class Spin3D final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Spin3D>& schema) { schema.Field("speed", &Spin3D::speed); }

 private:
  void OnUpdate() override { Object().Rotate(Vec3(0, -speed * DeltaTime(), 0)); }

  float speed = 20;
};

}  // namespace
}  // namespace Vantor

void RegisterRotators(Engine::Registry& registry) {
  registry.Add<Builder::FlipBackAndForth>("Builder::FlipBackAndForth");
  registry.Add<Builder::Pendulum>("Builder::Pendulum");
  registry.Add<Builder::RandomDirection>("Builder::RandomDirection");
  registry.Add<Builder::RotateAround>("Builder::RotateAround");
  registry.Add<Builder::RotateBackAndForth>("Builder::RotateBackAndForth");
  registry.Add<Builder::RotateTo>("Builder::RotateTo");
  registry.Add<Builder::Tilt>("Builder::Tilt");
  registry.Add<Vantor::Roll>("Vantor::Roll");
  registry.Add<Vantor::Rotate>("Vantor::Rotate");
  registry.Add<Vantor::Spin3D>("Vantor::Spin3D");
}
