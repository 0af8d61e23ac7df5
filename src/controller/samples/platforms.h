#pragma once

#include "controller/hitable.h"

// A platform that does something, once, after a character has first stood on it.
class KzSampleLandingPlatform : public KzHitable {
 public:
  bool OnCharacterTouch(KzCharacterController&, RayType rayType, const Engine::RayHit&, float penetration,
                        KzMaterial*) override;

 private:
  virtual Engine::Routine AfterLanding() = 0;

  bool m_hasTouched = false;
};

// Drops away a while after a landing.
class KzSampleFallingPlatform final : public KzSampleLandingPlatform {
 public:
  static void Describe(Engine::Schema<KzSampleFallingPlatform>& schema);

 private:
  Engine::Routine AfterLanding() override;

  float m_timeBeforeFall = 2;
  float m_fallingPower = 10;
  float m_maxFallLength = 50;
};

// Plays an animation a while after a landing.
class KzSampleMovePlatformOnLand final : public KzSampleLandingPlatform {
 public:
  static void Describe(Engine::Schema<KzSampleMovePlatformOnLand>& schema);

 private:
  void OnStart() override;
  Engine::Routine AfterLanding() override;

  float m_timeBeforeStartsMove = 2;
  std::string m_anim = "Move";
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
  Engine::Vec2 m_startPos;
  float m_curSpeed = 0;
};
