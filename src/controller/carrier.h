#pragma once

#include "engine/scene/component.h"

// Makes a moving or turning platform carry whoever stands on it; it goes on the same object as the collider.
class KzCarrier final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<KzCarrier>& schema);

  Engine::Vec2 ComputeVelocityAt(Engine::Vec2 point) const;
  void UpdateVelocities();

  // For a platform that moves once a frame: its motion is held back to the next physics step, where its
  // passenger moves too.
  bool m_animationMode = true;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnLateUpdate() override;

  Engine::Vec2 m_surfaceVel;  // Of a belt, which carries without going anywhere.
  Engine::Vec2 m_linearVel;
  float m_angularVel = 0;  // Radians a second.
  // The pose at the last velocity update, and the one held back from the frame for the next physics step.
  Engine::Vec3 m_prevPos, m_nextPos;
  Engine::Quat m_prevRot, m_nextRot;
  bool m_bNextUpdate = false;  // A held-back pose waits.
  bool m_bUpdate = false;      // A physics step ran since the last frame.
};
