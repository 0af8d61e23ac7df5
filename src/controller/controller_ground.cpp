// How the character controller finds, keeps and leans with the ground.
#include "controller/character_controller.h"

using Engine::Vec2;

namespace {

constexpr Vec2 WORLD_UP{0, 1};
}  // namespace

// The first ray that finds a carrier supplies it, unless the ray at m_carryRayIndex finds one too.
// With carriers under rays 0 and 2 and an index of 2, the one under ray 2 is taken.
void KzCharacterController::HandleCarry() {
  m_carrier = nullptr;
  if (!m_onGround) return;
  for (int i = 0; i < std::ssize(m_motor->m_RaysGround); ++i) {
    const auto& collider = m_motor->m_RaysGround[i].m_hitInfo.m_collider;
    if (!collider || (m_carrier && i != m_advanced.m_carryRayIndex)) continue;
    if (const auto carrier = collider->Get<KzCarrier>()) m_carrier = carrier;
  }
}

bool KzCharacterController::IsGrounded() const {
  const KzCharacterMotor& motor = *m_motor;
  if (!motor.TouchGround()) return false;
  const bool inContact = motor.GetDistanceToGround() < KzCharacterMotor::CONTACT_GAP;
  // Landing is stricter than staying: it takes real contact, and a velocity that is not leaving
  // the surface too fast.
  if (!m_onGround) {
    return inContact &&
           glm::dot(motor.m_velocity, motor.GetGroundNormal()) < m_advanced.m_maxVerticalVelForSnap;
  }
  // A jump from the ground still has contact on its first steps and would be caught again here.
  // The next landing clears the time.
  if (m_lastJumpTime) return false;
  if (inContact) return true;
  // Snapping keeps the character down over small gaps, but only on the object it last stood on.
  // With m_groundSnapAngle at 45, the local normal's y must exceed about 0.707.
  return motor.GetGroundGameObject() == m_lastGround &&
         motor.GetDistanceToGround() < m_advanced.m_groundSnapMaxHeight &&
         motor.GetGroundNormalLs().y > std::cos(Engine::Radians(m_advanced.m_groundSnapAngle));
}

void KzCharacterController::UpdateGroundStatus() {
  const bool grounded = IsGrounded();
  if (grounded) {
    StandOnGround();
  } else {
    m_lastGround = nullptr;
    m_airTime += DeltaTime();
    m_animAirTime += DeltaTime();
    if (!m_isControlled && m_groundAlign.m_forceInAirVerticalAlign) m_groundAlignAxis = WORLD_UP;
  }
  if (!m_isControlled) AlignGroundAxis();

  // m_onGround changes last, because IsGrounded() and StandOnGround() read it as the state of the
  // previous step.
  if (std::exchange(m_onGround, grounded) == grounded) return;
  if (grounded) {
    Notify(&KzCharacterEventListener::OnTouchGround);
  } else if (!m_lastJumpTime) {
    Notify(&KzCharacterEventListener::OnLeaveGround);
  }
}

void KzCharacterController::StandOnGround() {
  m_lastGround = m_motor->GetGroundGameObject();
  if (!m_isControlled) {
    // Closes the remaining gap along the character's own up, which is what makes the snap in
    // IsGrounded() stick.
    if (GetState() == State::Standard || IsCrouched())
      Object().Move(Object().Up() * -m_motor->GetDistanceToGround());
    if (m_groundAlign.m_groundAlign && m_groundAlignFrameCount <= 0) UpdateGroundAxis();
  }
  if (m_onGround) return;

  // Otherwise MoveOnGround() would turn part of the falling speed into speed along a slope.
  if (!m_isControlled) m_motor->m_velocity.y = 0;
  m_lastJumpTime.reset();
  m_airTime = m_animAirTime = 0;
  m_airJumpCount = m_glideCount = m_airShiftCount = 0;
}

void KzCharacterController::UpdateGroundAxis() {
  // A character that stays in place keeps its axis, so it does not jitter between nearly equal
  // normals.
  if (glm::distance(Position2D(), m_groundAlignLastPos) <= m_advanced.m_groundAlignUpdatePosThreshold) return;
  m_groundAlignFrameCount = m_advanced.m_groundAlignUpdateFrame;
  m_groundAlignLastPos = Position2D();

  Vec2 normals;
  for (const auto& ray : m_motor->m_RaysGround) {
    const auto& hit = ray.m_hitInfo;
    if (hit.m_collider && hit.m_penetration < m_advanced.m_groundAlignPenetrationThreshold)
      normals += hit.m_normal;
  }
  // Normals (0, 1) and (0.6, 0.8) add up to (0.6, 1.8), an axis of about (0.32, 0.95). If no ray
  // was close enough the sum is zero and has no direction, so the motor's normal serves.
  const Vec2 axis = normals == Vec2() ? m_motor->GetGroundNormal() : Engine::Normalized(normals);
  const float change = Engine::AngleBetween(axis, m_groundAlignAxis);
  if (change >= m_advanced.m_groundAlignDeltaAngleMin && change <= m_advanced.m_groundAlignDeltaAngleMax &&
      Engine::AngleBetween(axis, WORLD_UP) <= m_groundAlign.m_maxAngle) {
    m_groundAlignAxis = axis;
  }
}

// The turn goes through the body's angular velocity: the rate that would finish it in this step,
// capped at m_rotateSpeed. A difference of 10 over a step of 0.02 asks for 500.
void KzCharacterController::AlignGroundAxis() {
  const Vec2 up = Object().Up();
  float rate = 0;
  if (up != m_groundAlignAxis && DeltaTime() > 0) {
    rate = Engine::DeltaAngle(Engine::AngleOf(up), Engine::AngleOf(m_groundAlignAxis)) / DeltaTime();
  }
  m_rigidBody->angularVelocity = Engine::Sign(rate) * std::min(std::abs(rate), m_groundAlign.m_rotateSpeed);
}
