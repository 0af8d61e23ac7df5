// The rules of running, falling, turning and jumping that the character controller's states share.
#include <limits>

#include "controller/character_controller.h"
#include "controller/eased_curve.h"

using Engine::Vec2;

namespace {

// Passed as the upper bound for vertical speed, so that rising is never damped by the clamp.
constexpr float NO_LIMIT = std::numeric_limits<float>::infinity();
// Lets a flip limit of 0 accept the tiny speed that rounding can leave.
constexpr float FLIP_SPEED_MARGIN = 0.001f;
constexpr float HALTING_DECELERATION_FACTOR = 2;
// Turn a slippery surface's friction into an acceleration and a damping.
constexpr float SLIPPERY_PUSH_RATE = 20;
constexpr float SLIPPERY_DAMPING = 5;

}  // namespace

// Eases a value back toward its range and stops at the bound; values within the range are
// untouched. With a maximum of 10, a 12 damped to 11 becomes 11, and one damped to 9 becomes 10.
void KzCharacterController::ClampValueWithDamping(float& value, float damping, float min, float max) {
  if (value > max) {
    value = std::max(max, ApplyDamping(value, damping));
  } else if (value < min) {
    value = std::min(min, ApplyDamping(value, damping));
  }
}

void KzCharacterController::ApplyGravity() {
  float& rise = m_motor->m_velocity.y;
  // A fall that is already faster than the limit is left alone here, so that MoveInAir() can damp
  // it gradually.
  if (hover || m_onGround || rise <= -m_basic.m_maxFallSpeed) return;
  const float factor = GetState() == State::Glide && rise <= 0 ? m_glide.m_gravityFactor : 1;
  // With a limit of 20, a rise of -19.8 and 0.5 to take off, the result is -20 and not -20.3.
  rise = std::max(-m_basic.m_maxFallSpeed, rise - factor * m_basic.m_gravity * DeltaTime());
}

float KzCharacterController::ComputeMaxGroundSpeed() const {
  const bool running = GetInputRunning();
  const float backward = running ? m_basic.m_runSpeedBackward : m_basic.m_walkSpeedBackward;
  // A backward speed of 0 means that there is no separate one, and the forward speed applies.
  if (!m_basic.m_autoRotate && backward > 0 && IsMovingBackward()) return backward;
  return running ? m_basic.m_runSpeed : m_basic.m_walkSpeed;
}

void KzCharacterController::HandleHorizontalMove() {
  m_sliding = false;
  const float input = m_inputs.m_axisX.GetValue();
  // Without input the side is the facing and the strength 0, so the movement code still has a
  // direction to brake along.
  const Drive drive{input == 0 ? m_motor->Facing() : Engine::Sign(input), std::abs(input)};
  m_onGround ? MoveOnGround(drive) : MoveInAir(drive);
}

void KzCharacterController::MoveInAir(Drive drive) {
  Vec2& velocity = m_motor->m_velocity;
  const Vec2 direction = (m_groundAlign.m_alignAirMove ? Object().Right() : Vec2(1, 0)) * drive.side;
  // The speed still lacking along the drive, of which one step supplies at most `power`. At 3 out
  // of 8 with a power of 0.6, the step adds 0.6; without input the lack is negative and the same
  // power brakes.
  const float missing = m_basic.m_maxAirSpeed * drive.strength - glm::dot(velocity, direction);
  const float power =
      m_basic.m_airPower * DeltaTime() * (GetState() == State::Glide ? m_glide.m_lateralMoveFactor : 1);
  // Not std::clamp: a dash brakes with a negative power.
  velocity += direction * (missing < -power ? -power : std::min(missing, power));

  ClampValueWithDamping(velocity.x, m_advanced.m_maxAirVelDamping, -m_basic.m_maxAirSpeed,
                        m_basic.m_maxAirSpeed);
  ClampValueWithDamping(velocity.y, m_advanced.m_maxAirVelDamping, -m_basic.m_maxFallSpeed, NO_LIMIT);
  m_groundSpeed = 0;
}

void KzCharacterController::MoveOnGround(Drive drive) {
  FeelSlope(drive);
  const Vec2 normal = m_motor->GetGroundNormal();
  // The surface's tangent, turned toward the drive's side: a normal of (0.6, 0.8) and side 1 give
  // (0.8, -0.6), downhill to the right. The sign of normal.y keeps right as right under a normal
  // that points down.
  const Vec2 direction = Vec2(normal.y, -normal.x) * (drive.side * Engine::Sign(normal.y));
  const float maxSpeed = ComputeMaxGroundSpeed();
  const bool halting = IsCrouched() || IsAttackingStopped();
  const bool pushing = drive.strength > 0 && !halting;
  const Frictions frictions = ComputeFrictions();
  // A friction below 1 makes the surface slippery. StrideRate() reads this flag as well, to take
  // the stride from the input.
  m_sliding = drive.downSlope || (pushing ? frictions.pushing : frictions.coasting) < 1;

  float speed = glm::dot(m_motor->m_velocity, direction);
  // Firm ground and a slide down a steep slope both steer toward a target speed; the branches
  // below are for slippery ground only.
  if (drive.downSlope || !m_sliding) {
    const bool braking = halting && !drive.downSlope;
    const float target = braking ? 0 : maxSpeed * drive.strength * drive.speedFactor;
    const float deceleration = m_basic.m_deceleration * (braking ? HALTING_DECELERATION_FACTOR : 1);
    speed = KzInputJoystick::Update(speed, target, m_basic.m_stopOnRotate, m_basic.m_acceleration,
                                    deceleration, DeltaTime());
  } else if (!pushing) {
    // A coasting friction of 0.2 gives a damping of 1, so the less friction there is, the longer
    // the character glides on.
    speed = ApplyDamping(speed, frictions.coasting * SLIPPERY_DAMPING);
  } else if (speed < maxSpeed) {
    // At full strength, a pushing friction of 0.5 adds 10 per second. A speed already above the
    // maximum gets no push and is left to the damped clamp below.
    speed = std::min(maxSpeed, speed + drive.strength * frictions.pushing * SLIPPERY_PUSH_RATE * DeltaTime());
  }

  // A character slower than m_uncrouchMinSpeed gets one nudge toward the drive's side, and
  // clearing the flag keeps it from being repeated on each step.
  if (m_needUncrouch && std::abs(speed) < m_basic.m_uncrouchMinSpeed) {
    speed = m_basic.m_uncrouchMinSpeed;
    m_needUncrouch = false;
  }
  ClampValueWithDamping(speed, m_advanced.m_maxVelDamping, -maxSpeed, maxSpeed);
  // Replaces the whole velocity, so whatever part pointed into or away from the surface is
  // dropped.
  m_motor->m_velocity = direction * speed;
  m_groundSpeed = std::abs(speed);
}

// May rewrite the drive, so it has to run before MoveOnGround() works out a direction from it.
void KzCharacterController::FeelSlope(Drive& drive) {
  const Vec2 normal = m_motor->GetGroundNormal();
  // Rounding can push a unit normal's y just past 1, where acos gives NaN.
  const float angle = Engine::Degrees(std::acos(std::clamp(normal.y, -1.0f, 1.0f)));
  const float downhill = Engine::Sign(normal.x);
  // Negative means downhill: on a normal of (0.6, 0.8), going right gives about -36.9 and going
  // left about 36.9.
  m_fGroundAngleSigned = drive.side == downhill ? -angle : angle;

  const bool standard = GetState() == State::Standard;
  if (standard && m_downSlopeSliding.m_enabled && drive.strength == 0 &&
      angle >= m_downSlopeSliding.m_slopeMinAngle) {
    drive = {.side = downhill, .strength = m_downSlopeSliding.m_slidingPower, .downSlope = true};
    if (m_motor->m_velocity.x * downhill < 0) m_motor->m_velocity.x = 0;
    return;
  }

  // The clamp lets a slope slow the character down but never lift it above its maximum speed.
  drive.speedFactor = Engine::Clamp01(EvaluateEased(m_basic.m_slopeSpeedMultiplier, m_fGroundAngleSigned));
  // Acts only when the overhang is on the side that the character pushes toward or, without input,
  // faces. A stronger push of the stick is left as it is.
  if (standard && m_basic.m_edgeSlideFactor > drive.strength && HandleEdgeSlide() == drive.side) {
    drive.strength = std::min(m_basic.m_edgeSlideFactor, 1.0f);
    m_inputs.m_axisX.ResetValue(drive.side * drive.strength);
  }
}

// The side on which the character overhangs a ledge, or 0.
float KzCharacterController::HandleEdgeSlide() const {
  if (m_basic.m_edgeSlideMinRayOut <= 0) return 0;
  int raysOut = 0;
  float farthest = 0;
  for (const auto& ray : m_motor->m_RaysGround) {
    const auto& collider = ray.m_hitInfo.m_collider;
    // A ray over some other object counts as out, just like one that hits nothing.
    if (collider && m_motor->GetGroundGameObject() == &collider->Object()) continue;
    ++raysOut;
    const float offset = m_motor->GetRayPositionWs(ray).x - Position().x;
    if (std::abs(offset) > std::abs(farthest)) farthest = offset;
  }
  // With rays at -0.4 and 0.4 from the centre, only the right one out and a minimum of 1, the
  // result is 1.
  return raysOut >= m_basic.m_edgeSlideMinRayOut ? Engine::Sign(farthest) : 0;
}

// The highest friction among the overriding materials wins: 0.2 and 0.6 under different rays give
// 0.6. Ground without an override is ignored, so a single ray on 0.2 is enough to make the whole
// footing slippery.
KzCharacterController::Frictions KzCharacterController::ComputeFrictions() const {
  std::optional<Frictions> surface;
  for (const auto& ray : m_motor->m_RaysGround) {
    const KzMaterial* material = ray.m_hitInfo.m_material.Get();
    if (!material || !material->m_overrideFriction) continue;
    const Frictions others = surface.value_or(Frictions{0, 0});
    surface = Frictions{std::max(others.pushing, material->m_dynFriction),
                        std::max(others.coasting, material->m_staticFriction)};
  }
  return surface.value_or(Frictions{m_basic.m_frictionDynamic, m_basic.m_frictionStatic});
}

void KzCharacterController::HandleAutoRotate() {
  const float facing = m_motor->Facing();
  // The product is negative only when the input points away from the facing; with no input it is 0
  // and nothing turns.
  if (!m_basic.m_autoRotate || m_inputs.m_axisX.GetValue() * facing >= 0) return;
  const float limit = m_onGround ? m_basic.m_groundFlipMaxSpeed : m_basic.m_airFlipMaxSpeed;
  const float speedAhead = glm::dot(GetVelocity(), Object().Right()) * facing;
  // A negative limit allows the turn at any speed. With a limit of 0, a character running right at
  // 6 first has to brake almost to a stop before it faces left.
  if (limit < 0 || speedAhead <= limit + FLIP_SPEED_MARGIN) m_motor->Flip();
}

bool KzCharacterController::MayJumpAgain() const {
  return !m_lastJumpTime || Now() - *m_lastJumpTime > m_advanced.m_minTimeBetweenTwoJumps;
}

void KzCharacterController::HandleJump() {
  const bool jumping = m_jump.m_enabled && HasPushedJump() && MayJumpAgain() &&
                       (m_onGround || m_airJumpCount < m_jump.m_airJumpCount) &&
                       (!IsCrouched() || CanUncrouch());
  // A press that may not start a jump, or a button still held, can yet prolong the jump under way.
  if (!jumping) return HandleExtraJumpHeight();

  // Comes before the jump and cannot be refused, since the condition above has checked
  // CanUncrouch().
  Uncrouch();
  if (!m_onGround) {
    ++m_airJumpCount;
  } else if (m_groundAlign.m_oneWayDownJump && m_inputs.m_axisY.GetValue() < 0 &&
             m_motor->IgnoreOnOneWayGround()) {
    // Jump with the stick down lets the character fall through one-way ground, with neither a jump
    // nor an OnJump. On solid ground there is nothing to ignore and it jumps as usual.
    return;
  }
  Jump(m_jump.m_minHeight, m_jump.m_maxHeight, 0);
  Notify(&KzCharacterEventListener::OnJump);
}

// Holding the button cancels gravity for as long as it takes to cover the extra height.
void KzCharacterController::HandleExtraJumpHeight() {
  if (!m_lastJumpTime || m_stopExtraJump) return;
  // Once set, the check above ends every later call, so letting go and pressing again in the same
  // jump adds no height.
  m_stopExtraJump = !IsPushingJump() || m_motor->TouchHead() || m_onGround;
  if (m_stopExtraJump) return;
  const float speed = ComputeJumpVerticalSpeed(m_jumpMinHeight);
  // Heights of 2 and 5 with a speed of 15 allow 3 / 15 = 0.2 seconds. The test for a positive
  // speed also guards the division.
  if (speed > 0 && Now() - *m_lastJumpTime < (m_jumpMaxHeight - m_jumpMinHeight) / speed) {
    // Exactly what ApplyGravity() takes off in a step at a factor of 1, so the upward speed stays
    // constant meanwhile.
    m_motor->m_velocity.y += m_basic.m_gravity * DeltaTime();
  }
}
