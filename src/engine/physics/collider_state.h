#pragma once

#include <vector>

#include "engine/physics/shape.h"

namespace Engine {

// What the physics keeps for each collider.
struct ColliderState {
  // Recomputes the shape from the collider's fields and its object's pose.
  static const Shape& Refresh(const Collider& collider);

  Shape shape;
  uint64_t age = 0;  // Decides every order, so that nothing depends on addresses or on the tree's layout.
  int proxy = b2_nullNode;
  bool stale = false;      // Waiting for the tree to catch up.
  bool unchecked = false;  // Waiting for its contacts to be looked at.
  std::vector<Collider*> touching;
};

// The enabled colliders, by their bounds.
class ShapeTree : public b2DynamicTree {
 public:
  template <class Visit>
  void ForEachNear(const b2AABB& box, Visit visit) const {
    struct Visitor {
      bool QueryCallback(int32 proxy) {
        visit(*static_cast<Collider*>(tree.GetUserData(proxy)));
        return true;
      }

      const ShapeTree& tree;
      Visit& visit;
    } visitor{*this, visit};
    Query(&visitor, box);
  }
};

}  // namespace Engine
