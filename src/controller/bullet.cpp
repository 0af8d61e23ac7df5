/*
 * Flies a bullet until its time runs out or it hits something. `Setup` has to come first, as it
 * finds the rigid body, sets the speed and marks the bullet alive. Once `m_alive` is off, further
 * contacts and the lifetime are ignored, so a bullet ends only once even if its object lingers.
 */
#include "controller/bullet.h"

#include "controller/character_controller.h"

using Engine::Vec2;

void KzBullet::Describe(Engine::Schema<KzBullet>& schema) {
  schema.Field("m_hitDamage", &KzBullet::m_hitDamage)
      .Field("m_velocity", &KzBullet::m_velocity)
      .Field("m_acceleration", &KzBullet::m_acceleration)
      .Field("m_lifeTime", &KzBullet::m_lifeTime)
      .Field("m_stopOnExplode", &KzBullet::m_stopOnExplode)
      .Field("m_destroyTimer", &KzBullet::m_destroyTimer)
      .Field("m_ignoreTrigger", &KzBullet::m_ignoreTrigger)
      .Field("m_animStateExplode", &KzBullet::m_animStateExplode)
      .Field("m_faceRight", &KzBullet::m_faceRight);
}

void KzBullet::Setup(KzCharacterController& launcher, Vec2 startPosition, Vec2 moveDirection) {
  m_rigidBody = Get<Engine::RigidBody>();
  m_launcher = launcher;
  m_spawnDuration = 0;
  m_alive = true;
  Object().SetPosition(startPosition);
  SetVelocity(moveDirection * m_velocity);
  if (launcher.IsFacingRight() != m_faceRight) {
    Object().SetLocalScale(-Vec2(Object().LocalScale()));
    Object().SetLocalAngle(-Object().LocalAngle());
  }
}

void KzBullet::SetVelocity(Vec2 velocity) {
  m_curVel = velocity;
  if (m_rigidBody) m_rigidBody->velocity = velocity;
}

void KzBullet::OnPhysicsStep() {
  // The acceleration is a share of the current speed: -1 with a step of 0.02 seconds leaves 98
  // percent.
  if (m_acceleration != 0) SetVelocity(m_curVel * (1 + m_acceleration * DeltaTime()));
  // With a rigid body the physics moves the bullet, and moving it here too would double its speed.
  if (!m_rigidBody) Object().Move(m_curVel * DeltaTime());
}

void KzBullet::OnUpdate() {
  if (!m_alive) return;
  m_spawnDuration += DeltaTime();
  // A lifetime of 0 or less means no limit.
  if (m_lifeTime <= 0 || m_spawnDuration < m_lifeTime) return;
  m_alive = false;
  Object().Destroy();
}

void KzBullet::OnTriggerEnter(Engine::Collider& other) {
  if (!m_alive || other.IsTrigger() == m_ignoreTrigger) return;
  if (m_launcher && other.Object().IsWithin(m_launcher->Object())) return;
  const auto target = other.Get<KzHitable>();
  // A target that refuses the hit lets the bullet fly on; whatever cannot be hit at all stops it.
  if (!target || target->OnBulletHit(m_launcher, *this)) Explode();
}

void KzBullet::Explode() {
  const auto animator = Get<Engine::Animator>();
  if (animator && !m_animStateExplode.empty()) animator->Play(m_animStateExplode, 0.0f);
  if (m_stopOnExplode) SetVelocity({});
  m_alive = false;
  // The delay leaves time for the explosion's animation.
  Object().Destroy(m_destroyTimer);
}
