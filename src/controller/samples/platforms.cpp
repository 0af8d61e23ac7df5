/*
 * Moves the sample platforms: two that react to a landing and one that shuttles by itself. For the
 * first two, OnCharacterTouch filters the contacts and calls OnStoodOn, which records the time of
 * the first landing; OnUpdate then waits out the delay before it starts the fall or the animation.
 * The shuttle works in the physics step instead and needs no character.
 */
#include "controller/samples/platforms.h"

#include "controller/carrier.h"
#include "controller/package_settings.h"
#include "engine/animation/animator.h"

using Engine::Vec2;

bool KzSampleLandingPlatform::OnCharacterTouch(KzCharacterController&, RayType rayType, const Engine::RayHit&,
                                               float penetration, KzMaterial*) {
  // Other rays, and ground rays that find the surface further off than the standing gap, do not
  // count as a landing.
  if (rayType == RayType::Ground && penetration <= KzCharacterMotor::STANDING_GAP) OnStoodOn();
  return true;
}

void KzSampleFallingPlatform::Describe(Engine::Schema<KzSampleFallingPlatform>& schema) {
  schema.Field("m_timeBeforeFall", &KzSampleFallingPlatform::m_timeBeforeFall)
      .Field("m_fallingPower", &KzSampleFallingPlatform::m_fallingPower)
      .Field("m_maxFallLength", &KzSampleFallingPlatform::m_maxFallLength);
}

void KzSampleFallingPlatform::OnStoodOn() {
  // Touches keep being reported while he stands there. Only the first may set the time, or the
  // delay would start afresh with each one.
  if (std::exchange(m_hasBeenTouched, true)) return;
  m_touchedTime = Now();
}

void KzSampleFallingPlatform::OnUpdate() {
  if (!m_hasBeenTouched) return;
  if (!m_isFalling && Now() - m_touchedTime >= m_timeBeforeFall) m_isFalling = true;
  // The drop is measured before the move, so the last step may carry the platform slightly past
  // the maximum.
  if (!m_isFalling || m_startPosY - Position().y >= m_maxFallLength) return;
  // The power is an acceleration, applied to the speed before the position: at 10 with a step of
  // 0.02, the first move is 0.2 * 0.02 = 0.004 down.
  m_velY -= m_fallingPower * DeltaTime();
  Object().Move({0, m_velY * DeltaTime()});
}

void KzSampleMovePlatformOnLand::Describe(Engine::Schema<KzSampleMovePlatformOnLand>& schema) {
  schema.Field("m_timeBeforeStartsMove", &KzSampleMovePlatformOnLand::m_timeBeforeStartsMove)
      .Field("m_anim", &KzSampleMovePlatformOnLand::m_anim);
}

void KzSampleMovePlatformOnLand::OnStart() {
  m_animation = Get<Engine::Animator>();
  if (const auto carrier = Get<KzCarrier>()) carrier->m_animationMode = true;
}

void KzSampleMovePlatformOnLand::OnStoodOn() {
  if (std::exchange(m_hasTouched, true)) return;
  m_touchTime = Now();
}

void KzSampleMovePlatformOnLand::OnUpdate() {
  // m_moving is never lowered again, so the animation is started once.
  if (!m_hasTouched || m_moving || Now() - m_touchTime < m_timeBeforeStartsMove) return;
  m_moving = true;
  if (m_animation) m_animation->Play(m_anim, 0.0f);
}

void KzSampleMovingObject::Describe(Engine::Schema<KzSampleMovingObject>& schema) {
  // One place ahead of the carriers, so that this object has chosen its motion before a carrier
  // takes its step.
  schema.Order(KzOrder::CARRIER - 1)
      .Field("m_moveHorizontal", &KzSampleMovingObject::m_moveHorizontal)
      .Field("m_minOffset", &KzSampleMovingObject::m_minOffset)
      .Field("m_maxOffset", &KzSampleMovingObject::m_maxOffset)
      .Field("m_speedMax", &KzSampleMovingObject::m_speedMax, Engine::NotNegative())
      .Field("m_acceleration", &KzSampleMovingObject::m_acceleration)
      .Field("m_moveRightOrUp", &KzSampleMovingObject::m_moveRightOrUp)
      .Field("m_flip", &KzSampleMovingObject::m_flip);
}

void KzSampleMovingObject::OnStart() {
  m_startPosX = Position().x;
  m_startPosY = Position().y;
  m_rigidBody = Get<Engine::RigidBody>();
  if (const auto carrier = Get<KzCarrier>()) carrier->m_animationMode = false;
}

void KzSampleMovingObject::OnPhysicsStep() {
  const Vec2 heading = (m_moveHorizontal ? Vec2(1, 0) : Vec2(0, 1)) * (m_moveRightOrUp ? 1.0f : -1.0f);
  // Both offsets are distances from the start, measured along the heading. Moving left with
  // m_minOffset 5 from 2 units left of the start, the dot product is 2 and the room is 3.
  const float room = (m_moveRightOrUp ? m_maxOffset : m_minOffset) -
                     glm::dot(Position2D() - Vec2(m_startPosX, m_startPosY), heading);
  m_curSpeed = std::min(m_curSpeed + m_acceleration * DeltaTime(), m_speedMax);

  float step = m_curSpeed * DeltaTime();
  if (step > room) {
    // It rebounds by what it had left to go.
    step = -room;
    m_curSpeed = 0;
    m_moveRightOrUp = !m_moveRightOrUp;
    if (m_flip && m_moveHorizontal) Object().FlipX();
  }

  if (m_rigidBody) {
    // A body is moved by physics, so the step is turned into the velocity that covers it in one
    // step.
    m_rigidBody->velocity = heading * step / DeltaTime();
  } else {
    Object().Move(heading * step);
  }
}
