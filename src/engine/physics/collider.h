#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

class RigidBody;
struct ColliderState;

// A shape that follows its object. A trigger reports every other collider that overlaps it. Two solid
// colliders report collisions when either has a rigid body. Colliders of one body never touch. SetEnabled()
// switches it.
class Collider : public Component {
 public:
  static void Describe(Schema<Collider>& schema);
  Collider();
  ~Collider() override;

  bool IsTrigger() const { return trigger; }
  void SetTrigger(bool isTrigger);
  Vec2 Offset() const { return offset; }
  void SetOffset(Vec2 newOffset);
  // The nearest rigid body on or above the object when the collider was enabled.
  Ref<RigidBody> Body() const { return body; }

  // In the world.
  Rect Bounds() const;
  std::vector<Vec2> Outline() const;
  bool Contains(Vec2 point) const;
  // As of the last physics step.
  bool Touches(const Collider& other) const;

  // What a dynamic body feels when it meets this collider.
  float friction = 0.4f;
  float bounciness = 0;

 protected:
  void Invalidate();

 private:
  friend struct ColliderState;
  friend class ContactTracker;
  friend class PhysicsWorld;
  friend class Solver;

  // The shape around the offset, unscaled: a convex polygon's corners, or none and a circle's radius.
  virtual std::span<const Vec2> Corners() const { return {}; }
  virtual float CircleRadius() const { return 0; }

  void OnEnable() final;
  void OnDisable() final { Invalidate(); }
  void OnDestroy() final;
  void OnMoved() final { Invalidate(); }
  void OnFieldAnimated() final { Invalidate(); }

  bool trigger = false;
  Vec2 offset;
  Ref<RigidBody> body;
  std::unique_ptr<ColliderState> state;
};

class BoxCollider final : public Collider {
 public:
  static void Describe(Schema<BoxCollider>& schema);

  Vec2 Size() const { return size; }
  void SetSize(Vec2 newSize);

 private:
  std::span<const Vec2> Corners() const override;

  Vec2 size{100, 100};
  mutable std::array<Vec2, 4> corners;
};

class CircleCollider final : public Collider {
 public:
  static void Describe(Schema<CircleCollider>& schema);

  void SetRadius(float newRadius);

 private:
  float CircleRadius() const override { return radius; }

  float radius = 50;
};

// A convex shape of three to eight `points`, in either winding.
class PolygonCollider final : public Collider {
 public:
  static void Describe(Schema<PolygonCollider>& schema);

 private:
  std::span<const Vec2> Corners() const override { return points; }

  std::vector<Vec2> points;
};

struct ContactPoint {
  Vec2 point;
  Vec2 normal;  // From the other collider toward the one that is told: up, for what lands on a floor.
};

struct Collision {
  Collider& other;
  std::span<const ContactPoint> contacts;  // Empty on exit.
};

}  // namespace Engine
