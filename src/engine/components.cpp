#include "engine/components.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"

namespace Engine {

void RegisterComponents(Registry& registry) {
  registry.Add<Animator>("Animator");
  registry.Add<BoxCollider>("BoxCollider");
  registry.Add<CircleCollider>("CircleCollider");
  registry.Add<PolygonCollider>("PolygonCollider");
  registry.Add<RigidBody>("RigidBody");
}

}  // namespace Engine
