// The runner's speed and jump modes, what he rides, and steering by tilt.

#include "controller/follow_camera.h"
#include "core/time_keeper.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "player/player.h"

namespace Vantor {
namespace {

constexpr float HALF_SPEED = 0.5f;
constexpr float DOUBLE_SPEED = 2.2f;
constexpr float SUPER_JUMP = 1.5f;
constexpr float MOTORCYCLE_CAMERA_SPEED = 2;
// Per second; it makes a jump on the hoverboard lift him about as high as one on foot.
constexpr float HOVER_DRAG = 5;

}  // namespace

void Player::SetSpeed(float factor) {
  jumpFactor = factor;
  speedFactor *= factor;
  controller->m_basic.m_gravity *= factor;
  RescaleSettings();
}

void Player::RescaleSettings() {
  using Basic = KzCharacterController::Settings;
  Basic& basic = controller->m_basic;
  for (const auto setting : {&Basic::m_runSpeed, &Basic::m_walkSpeed, &Basic::m_maxAirSpeed,
                             &Basic::m_groundFlipMaxSpeed, &Basic::m_acceleration, &Basic::m_deceleration,
                             &Basic::m_frictionStatic, &Basic::m_frictionDynamic}) {
    basic.*setting = normalBasic.*setting * speedFactor;
  }
  controller->m_ladder.m_maxSpeed = normalLadder.m_maxSpeed * speedFactor;
  controller->m_ladder.m_acceleration = normalLadder.m_acceleration * speedFactor;
  controller->m_ladder.m_deceleration = normalLadder.m_deceleration * speedFactor;
  controller->m_ladder.m_jumpExitPower = normalLadder.m_jumpExitPower * speedFactor;

  const float boost = currentJump == Jumps::Double ? SUPER_JUMP : 1;
  basic.m_maxAirSpeed *= boost;
  basic.m_maxFallSpeed = normalBasic.m_maxFallSpeed * boost;
  controller->m_jump.m_minHeight = normalJump.m_minHeight * boost;
  controller->m_jump.m_maxHeight = normalJump.m_maxHeight * boost;
}

void Player::HalfSpeed() {
  if (currentSpeed != Speeds::Normal) return;
  SetSpeed(HALF_SPEED);
  currentSpeed = Speeds::Half;
}

void Player::DoubleSpeed() {
  if (currentSpeed != Speeds::Normal) return;
  SetSpeed(DOUBLE_SPEED);
  currentSpeed = Speeds::Double;
}

void Player::NormalSpeed() {
  if (speedFactor != 1) controller->m_basic.m_gravity = normalBasic.m_gravity;
  speedFactor = jumpFactor = 1;
  currentSpeed = Speeds::Normal;
  RescaleSettings();
}

void Player::SuperJump() {
  currentJump = Jumps::Double;
  RescaleSettings();
}

void Player::UnSuperJump() {
  currentJump = Jumps::Normal;
  jumpFactor = 1;
  RescaleSettings();
}

void Player::Normalize() {
  UnSuperJump();
  NormalSpeed();
  TimeKeeper::Instance().Normal();
}

bool Player::SpeedInBounds(float speed) const {
  if (currentSpeed == Speeds::Frozen) return false;
  const float mode = currentSpeed == Speeds::Double ? 2 : currentSpeed == Speeds::Half ? 0.5f : 1;
  return minSpeed * mode < speed && speed < maxSpeed * mode;
}

float Player::SpeedOffset() const { return state == States::Spinning ? controller->m_basic.m_runSpeed : 0; }

float Player::MovementMultiplier() const {
  return state == States::Spinning ? 1 : controller->m_basic.m_runSpeed;
}

void Player::SteerByTilt() {
  const float lean = Engine::Input().acceleration.x * accelFactor;
  const float speed = controller->m_basic.m_runSpeed + lean;
  if (lean != 0 && currentSpeed == Speeds::Normal && SpeedInBounds(speed)) {
    controller->m_basic.m_runSpeed = controller->m_basic.m_maxAirSpeed = speed;
  }
}

// Without gravity, nothing else would end a jump or a fall.
void Player::SlowHoverDrift() {
  if (!controller->IsControlled()) controller->GetMotor().m_velocity.y *= std::exp(-HOVER_DRAG * DeltaTime());
}

void Player::SetVehicle() { CallIn(Engine::NameOf(vehicle), 0); }

void Player::PutOn(Vehicle look) {
  vehicle = look;
  for (const Look& entry : sprites) {
    for (const ObjectRef& object : entry.objects) object->SetActive(entry.vehicle == look);
  }
  anim->SetVariant(look == Vehicle::Normal ? "" : look == Vehicle::Motorcycle ? "cycle" : "board");
  fireFoot->SetActive(look == Vehicle::Normal || look == Vehicle::Motorcycle);
  controller->hover = look == Vehicle::Moonwalk;
}

void Player::Normal() {
  PutOn(Vehicle::Normal);
  Normalize();
}

void Player::Motorcycle() {
  PutOn(Vehicle::Motorcycle);
  DoubleSpeed();
  SuperJump();
  if (const Engine::Ref<KzCamera> follower = camera ? camera->Get<KzCamera>() : nullptr) {
    follower->m_clampEnabled = true;
    follower->speedMultiplier = MOTORCYCLE_CAMERA_SPEED;
  }
}

void Player::Moonwalk() {
  PutOn(Vehicle::Moonwalk);
  Normalize();
}

void Player::Skateboard() {
  PutOn(Vehicle::Skateboard);
  Normalize();
  SetSpeed(skateboardFactor);
}

}  // namespace Vantor
