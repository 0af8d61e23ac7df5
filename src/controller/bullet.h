#pragma once

#include "engine/physics/rigid_body.h"

class KzCharacterController;

// What a ranged attack fires: flies straight until its trigger meets something or its time is up.
class KzBullet final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<KzBullet>& schema);

  void Setup(KzCharacterController& launcher, Engine::Vec2 startPosition, Engine::Vec2 moveDirection);

  float m_hitDamage = 1;

 private:
  void OnPhysicsStep() override;
  void OnUpdate() override;
  void OnTriggerEnter(Engine::Collider& other) override;

  void SetVelocity(Engine::Vec2 velocity);
  void Explode();

  float m_velocity = 10;
  float m_acceleration = 0;  // As a share of the speed, each second.
  float m_lifeTime = 10;     // 0 is for ever.
  bool m_stopOnExplode = true;
  float m_destroyTimer = 0;
  bool m_ignoreTrigger = true;  // When false it hits triggers only.
  std::string m_animStateExplode;
  bool m_faceRight = true;

  Engine::Vec2 m_curVel;
  float m_spawnDuration = 0;
  bool m_alive = false;
  Engine::Ref<KzCharacterController> m_launcher;
  Engine::Ref<Engine::RigidBody> m_rigidBody;
};
