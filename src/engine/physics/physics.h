#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace Engine {

class ContactTracker;
class Shape;
class ShapeTree;
class Solver;

// Pointers in query results are good until the end of the frame.
struct RayHit {
  Collider* collider = nullptr;
  Vec2 point, normal;
  float fraction = 0;  // Of the ray's length; 0 when it starts inside the collider.
};

// Moves bodies, reports contacts and answers queries. Queries include triggers, see transform writes at once,
// fill the caller's buffer and return the part that they filled.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();

  // Nearest first. The direction is a unit vector.
  std::span<RayHit> RayCast(Vec2 origin, Vec2 direction, float length, LayerMask layers,
                            std::span<RayHit> buffer);
  std::optional<RayHit> RayCast(Vec2 origin, Vec2 direction, float length,
                                LayerMask layers = LayerMask::All());
  // Oldest collider first.
  std::span<Collider*> OverlapCircle(Vec2 centre, float radius, LayerMask layers,
                                     std::span<Collider*> buffer);
  std::span<Collider*> OverlapBox(const Rect& box, LayerMask layers, std::span<Collider*> buffer);

  Vec2 gravity{0, -3400};
  // Contacts of colliders with this tag are delivered before all others of their step.
  std::string firstTag;

 private:
  friend class Collider;
  friend class RigidBody;

  void Step();
  void MoveBodies();
  // Brings the tree up to date with the colliders that have changed.
  void Sync();
  void Remove(Collider& collider);
  std::span<Collider*> Overlap(const Shape& shape, LayerMask layers, std::span<Collider*> buffer);

  std::unique_ptr<ShapeTree> tree;
  std::unique_ptr<ContactTracker> contacts;
  std::unique_ptr<Solver> solver;
  std::vector<Ref<RigidBody>> bodies;
  std::vector<Ref<Collider>> stale;
  std::vector<RayHit> hits;
  uint64_t collidersMade = 0;
};

inline PhysicsWorld& Physics() { return Use<PhysicsWorld>(); }

}  // namespace Engine
