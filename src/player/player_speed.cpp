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
// The inverse of DOUBLE_SPEED, 1 / 2.2, so a run speed of 600 goes up to 1320 and comes back to
// about 600.
constexpr float FROM_DOUBLE_SPEED = 0.45454544f;
constexpr float FROM_HALF_SPEED = 2;
constexpr float SUPER_JUMP = 1.5f;
// The run speed that the skateboard raises, and above which going back to normal lowers it again.
constexpr float SKATER_SPEED_ABOVE = 600;
constexpr float MOTORCYCLE_CAMERA_SPEED = 2;
// Per second; it makes a jump on the hoverboard lift him about as high as one on foot.
constexpr float HOVER_DRAG = 5;

}  // namespace

// Multiplies the settings in place and keeps no originals, so a call is undone by another with the
// inverse factor, and two in a row compound. jumpFactor is overwritten, not multiplied.
void Player::SetSpeed(float factor) {
  jumpFactor = factor;
  KzCharacterController::Settings& basic = controller->m_basic;
  for (float* setting : {&basic.m_runSpeed, &basic.m_walkSpeed, &basic.m_maxAirSpeed,
                         &basic.m_groundFlipMaxSpeed, &basic.m_gravity, &basic.m_acceleration,
                         &basic.m_deceleration, &basic.m_frictionStatic, &basic.m_frictionDynamic}) {
    *setting *= factor;
  }
  KzClimbSettings& ladder = controller->m_ladder;
  ladder.m_maxSpeed *= factor;
  ladder.m_acceleration *= factor;
  ladder.m_deceleration *= factor;
  ladder.m_jumpExitPower *= factor;
}

void Player::ScaleJump(float factor) {
  controller->m_jump.m_minHeight *= factor;
  controller->m_jump.m_maxHeight *= factor;
  // SetSpeed scales the air speed too, so double speed and super jump together make it 2.2 * 1.5 =
  // 3.3 times as high. Both only multiply, so they can be undone in either order.
  controller->m_basic.m_maxAirSpeed *= factor;
  controller->m_basic.m_maxFallSpeed *= factor;
}

void Player::HalfSpeed() {
  // A mode starts only from Normal. A second factor would stack on the first, while currentSpeed
  // can remember just one of them to undo.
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
  const float runSpeed = controller->m_basic.m_runSpeed;
  if (currentSpeed == Speeds::Double) SetSpeed(FROM_DOUBLE_SPEED);
  if (currentSpeed == Speeds::Half) SetSpeed(FROM_HALF_SPEED);
  if (runSpeed > SKATER_SPEED_ABOVE && skaterSpeed) SetSpeed(1 / skateboardFactor);
  currentSpeed = Speeds::Normal;
  // The steps back would otherwise leave his jumps scaled by their own factor.
  jumpFactor = 1;
}

void Player::SuperJump() {
  if (currentJump != Jumps::Normal) return;
  ScaleJump(SUPER_JUMP);
  currentJump = Jumps::Double;
}

void Player::UnSuperJump() {
  if (currentJump == Jumps::Double) {
    ScaleJump(1 / SUPER_JUMP);
    currentJump = Jumps::Normal;
  }
  jumpFactor = 1;
}

// Ends the jump mode, the speed mode and the changed time scale together. ReallyEndPowerUp gets
// here through Normal, which is how a time bomb's fast time ends.
void Player::Normalize() {
  UnSuperJump();
  NormalSpeed();
  TimeKeeper::Instance().Normal();
}

// Both bounds are exclusive and scale with the mode: with 500 and 700 as the bounds, half speed
// accepts what lies between 250 and 350.
bool Player::SpeedInBounds(float speed) const {
  if (currentSpeed == Speeds::Frozen) return false;
  const float mode = currentSpeed == Speeds::Double ? 2 : currentSpeed == Speeds::Half ? 0.5f : 1;
  return minSpeed * mode < speed && speed < maxSpeed * mode;
}

// Pairs with MovementMultiplier: the run speed is the offset while he spins and the multiplier
// otherwise, so it counts in just one of the two.
float Player::SpeedOffset() const { return state == States::Spinning ? controller->m_basic.m_runSpeed : 0; }

float Player::MovementMultiplier() const {
  return state == States::Spinning ? 1 : controller->m_basic.m_runSpeed;
}

void Player::SteerByTilt() {
  if (currentSpeed != Speeds::Normal) return;
  const float speed = controller->m_basic.m_runSpeed + Engine::Input().acceleration.x * accelFactor;
  // Each call adds to the speed already reached, so a held tilt keeps changing it. A step that
  // would leave the bounds is dropped, not clamped: with a maximum of 700, adding 15 to 690 leaves
  // 690.
  if (SpeedInBounds(speed)) controller->m_basic.m_runSpeed = controller->m_basic.m_maxAirSpeed = speed;
}

// Without gravity, nothing else would end a jump or a fall.
void Player::SlowHoverDrift() {
  // The exponential makes the braking independent of the frame rate: two frames of 0.01 s slow him
  // as much as one of 0.02 s.
  if (!controller->IsControlled()) controller->GetMotor().m_velocity.y *= std::exp(-HOVER_DRAG * DeltaTime());
}

// The vehicle's name doubles as the name of the call, so Vehicle::Skateboard leads to
// Skateboard(). Renaming one means renaming the other.
void Player::SetVehicle() { CallIn(Engine::NameOf(vehicle), 0); }

void Player::PutOn(Vehicle look) {
  vehicle = look;
  for (const Look& entry : sprites) {
    for (const ObjectRef& object : entry.objects) object->SetActive(entry.vehicle == look);
  }
  anim->SetVariant(look == Vehicle::Normal ? "" : look == Vehicle::Motorcycle ? "cycle" : "board");
  fireFoot->SetActive(look == Vehicle::Normal || look == Vehicle::Motorcycle);
  // Assigned for every look, so putting on anything but the hoverboard's also switches hovering
  // off.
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
  // Comes after Normalize, which first divides out the factor of a board he is already riding.
  // Only a run speed of exactly 600 is raised.
  if (controller->m_basic.m_runSpeed == SKATER_SPEED_ABOVE) SetSpeed(skateboardFactor);
  skaterSpeed = true;
}

}  // namespace Vantor
