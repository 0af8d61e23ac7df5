/*
 * Describes a body's fields and enters it in the physics world's list, which the step works
 * through.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics.h"

namespace Engine {

void RigidBody::Describe(Schema<RigidBody>& schema) {
  schema.Order(-310)
      .Field("velocity", &RigidBody::velocity)
      .Field("angularVelocity", &RigidBody::angularVelocity)
      .Field("kinematic", &RigidBody::kinematic)
      .Field("fixedRotation", &RigidBody::fixedRotation)
      .Field("gravityScale", &RigidBody::gravityScale)
      .Field("mass", &RigidBody::mass, Positive());
}

void RigidBody::OnEnable() {
  auto& bodies = Physics().bodies;
  // A body disabled and enabled between two steps is still listed. A second entry would move it
  // twice a step.
  if (std::ranges::find(bodies, Ref(this)) == bodies.end()) bodies.push_back(this);
}

}  // namespace Engine
