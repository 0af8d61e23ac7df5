#pragma once

#include "controller/hitable.h"

namespace Engine {
class Animator;
}

// A platform that a character has stood on when one of the ground rays under him touches it this closely.
class KzSampleLandingPlatform : public KzHitable {
 public:
  bool OnCharacterTouch(KzCharacterController&, RayType rayType, const Engine::RayHit&, float penetration,
                        KzMaterial*) override;

 private:
  // Told of every such touch; the answer to the motor is always that the surface holds.
  virtual void OnStoodOn() = 0;
};

// Drops away a while after a landing.
class KzSampleFallingPlatform final : public KzSampleLandingPlatform {
 public:
  static void Describe(Engine::Schema<KzSampleFallingPlatform>& schema);

 private:
  void OnStart() override { m_startPosY = Position().y; }
  void OnUpdate() override;
  void OnStoodOn() override;

  float m_timeBeforeFall = 2;
  float m_fallingPower = 10;
  float m_maxFallLength = 50;

  float m_startPosY = 0;
  float m_velY = 0;
  bool m_hasBeenTouched = false;
  bool m_isFalling = false;
  float m_touchedTime = 0;
};

// Plays an animation a while after a landing.
class KzSampleMovePlatformOnLand final : public KzSampleLandingPlatform {
 public:
  static void Describe(Engine::Schema<KzSampleMovePlatformOnLand>& schema);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnStoodOn() override;

  float m_timeBeforeStartsMove = 2;
  std::string m_anim = "Move";

  bool m_moving = false;
  bool m_hasTouched = false;
  float m_touchTime = 0;
  Engine::Ref<Engine::Animator> m_animation;
};

// Shuttles along one axis, gathering speed after each turn.
class KzSampleMovingObject final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<KzSampleMovingObject>& schema);

 private:
  void OnStart() override;
  void OnPhysicsStep() override;

  bool m_moveHorizontal = true;
  float m_minOffset = 5, m_maxOffset = 5;
  float m_speedMax = 5, m_acceleration = 50;
  bool m_moveRightOrUp = true;
  bool m_flip = false;

  Engine::Ref<Engine::RigidBody> m_rigidBody;
  float m_startPosX = 0, m_startPosY = 0;
  float m_curSpeed = 0;
};
