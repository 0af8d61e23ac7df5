#pragma once

#include "engine/scene/component.h"

namespace Engine {

// Moves its object by a velocity in each physics step. A kinematic body goes exactly where that takes it and
// is never pushed; a dynamic one falls, and the first solid collider on its own object bounces off others.
class RigidBody final : public Component {
 public:
  static void Describe(Schema<RigidBody>& schema);

  void AddImpulse(Vec2 impulse) { velocity += impulse / mass; }
  // Acts for one physics step.
  void AddForce(Vec2 force) { AddImpulse(force * STEP_TIME); }

  Vec2 velocity;
  float angularVelocity = 0;  // Degrees a second.
  bool kinematic = false;
  bool fixedRotation = false;
  float gravityScale = 1;
  float mass = 1;

 private:
  void OnEnable() override;
};

}  // namespace Engine
