#pragma once

#include <map>
#include <vector>

#include "engine/physics/contact_tracker.h"

namespace Engine {

// Bounces dynamic bodies off solid colliders. Box2D is given only those bodies and what lies near them, so a
// level without any costs nothing, and it never gets to push a kinematic body.
class Solver final : b2ContactListener {
 public:
  Solver();

  static bool HasSolidCollider(const RigidBody& body);
  // Moves the bodies by one step. Gravity is in their velocities already.
  void Step(std::span<RigidBody* const> bodies, const ShapeTree& tree);
  std::span<const Impact> Impacts() const { return impacts; }

 private:
  // A collider's stand-in inside Box2D.
  struct Double {
    b2Body* body = nullptr;
    b2AABB shapeBounds{};
    bool needed = false;
  };

  b2Body& DoubleOf(Collider& collider, b2BodyType type);
  void PreSolve(b2Contact* contact, const b2Manifold*) override;

  b2World world;
  std::map<uint64_t, Double> doubles;
  std::vector<Impact> impacts;
};

}  // namespace Engine
