/*
 * Measures how far a platform moves and turns between physics steps, so that ComputeVelocityAt can
 * give the speed of any point on it. In animation mode OnLateUpdate takes the frame's new pose
 * away again and keeps it, and the next OnPhysicsStep applies it just before measuring. The change
 * of pose and the velocity therefore fall in the same step.
 */
#include "controller/carrier.h"

#include "controller/package_settings.h"

using Engine::Vec2;

void KzCarrier::Describe(Engine::Schema<KzCarrier>& schema) {
  schema.Order(KzOrder::CARRIER)
      .Field("m_animationMode", &KzCarrier::m_animationMode)
      .Field("m_surfaceVel", &KzCarrier::m_surfaceVel);
}

Vec2 KzCarrier::ComputeVelocityAt(Vec2 point) const {
  const Vec2 arm = point - Position2D();
  // With a turn of 2 radians a second, a point 3 to the right of the platform's position gains an
  // upward speed of 6.
  return m_surfaceVel + m_linearVel + m_angularVel * Vec2(-arm.y, arm.x);
}

void KzCarrier::OnStart() {
  m_prevPos = Position();
  m_prevRot = Object().Rotation();
}

void KzCarrier::UpdateVelocities() {
  m_linearVel = Vec2(Position() - m_prevPos) / Engine::STEP_TIME;
  m_angularVel = 0;
  if (Object().Rotation() != m_prevRot) {
    const Vec2 oldUp(m_prevRot * Engine::Vec3(0, 1, 0));
    const float turn = Engine::DeltaAngle(Engine::AngleOf(oldUp), Engine::AngleOf(Object().Up()));
    m_angularVel = Engine::Radians(turn) / Engine::STEP_TIME;
  }
  m_prevPos = Position();
  m_prevRot = Object().Rotation();
}

void KzCarrier::OnPhysicsStep() {
  if (!m_animationMode) return UpdateVelocities();
  if (std::exchange(m_bNextUpdate, false)) {
    if (m_nextRot != Object().Rotation()) Object().SetRotation(m_nextRot);
    Object().SetPosition(m_nextPos);
  }
  UpdateVelocities();
  m_bUpdate = true;
}

void KzCarrier::OnLateUpdate() {
  if (!m_animationMode || !std::exchange(m_bUpdate, false)) return;
  // A platform that the frame left where it was needs nothing held back.
  if (Position() == m_prevPos && Object().Rotation() == m_prevRot) return;
  m_bNextUpdate = true;
  m_nextPos = Position();
  m_nextRot = Object().Rotation();
  if (m_prevRot != m_nextRot) Object().SetRotation(m_prevRot);
  Object().SetPosition(m_prevPos);
}
