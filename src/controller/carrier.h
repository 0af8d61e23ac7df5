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
  struct Pose {
    Engine::Vec3 position;
    Engine::Quat rotation;
    bool operator==(const Pose&) const = default;
  };

  void OnStart() override { m_prev = CurrentPose(); }
  void OnPhysicsStep() override;
  void OnLateUpdate() override;

  Pose CurrentPose() const { return {Position(), Object().Rotation()}; }
  void SetPose(const Pose& pose);

  Engine::Vec2 m_surfaceVel;  // Of a belt, which carries without going anywhere.
  Engine::Vec2 m_linearVel;
  float m_angularVel = 0;  // Radians a second.
  Pose m_prev;
  std::optional<Pose> m_heldBack;
  bool m_stepped = false;
};
