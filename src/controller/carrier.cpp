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
  return m_surfaceVel + m_linearVel + m_angularVel * Vec2(-arm.y, arm.x);
}

void KzCarrier::UpdateVelocities() {
  const Pose pose = CurrentPose();
  m_linearVel = Vec2(pose.position - m_prev.position) / Engine::STEP_TIME;
  m_angularVel = 0;
  if (pose.rotation != m_prev.rotation) {
    const Vec2 oldUp(m_prev.rotation * Engine::Vec3(0, 1, 0));
    const float turn = Engine::DeltaAngle(Engine::AngleOf(oldUp), Engine::AngleOf(Object().Up()));
    m_angularVel = Engine::Radians(turn) / Engine::STEP_TIME;
  }
  m_prev = pose;
}

void KzCarrier::OnPhysicsStep() {
  if (m_heldBack) SetPose(*std::exchange(m_heldBack, std::nullopt));
  UpdateVelocities();
  m_stepped = true;
}

void KzCarrier::OnLateUpdate() {
  if (!std::exchange(m_stepped, false) || !m_animationMode || CurrentPose() == m_prev) return;
  m_heldBack = CurrentPose();
  SetPose(m_prev);
}

void KzCarrier::SetPose(const Pose& pose) {
  if (pose.rotation != Object().Rotation()) Object().SetRotation(pose.rotation);
  Object().SetPosition(pose.position);
}
