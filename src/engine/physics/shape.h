#pragma once

#include <box2d/box2d.h>

#include <optional>
#include <span>

#include "engine/physics/physics.h"

namespace Engine {

// Box2D works in metres and caps motion per step. A power of two converts without rounding.
inline constexpr float UNITS_PER_METRE = 128;

inline b2Vec2 ToMetres(Vec2 units) { return {units.x / UNITS_PER_METRE, units.y / UNITS_PER_METRE}; }
inline Vec2 ToUnits(b2Vec2 metres) { return Vec2(metres.x, metres.y) * UNITS_PER_METRE; }

// A circle or a convex polygon in the world. It is held around its own origin, which keeps it precise far
// from the world's.
class Shape {
 public:
  void SetCircle(Vec2 origin, Vec2 centre, float radius);
  void SetPolygon(Vec2 origin, std::span<const Vec2> corners);

  bool Overlaps(const Shape& other) const;
  bool Contains(Vec2 point) const { return Geometry().TestPoint(place, ToMetres(point)); }
  // Leaves the hit's collider empty.
  std::optional<RayHit> RayCast(Vec2 origin, Vec2 direction, float length) const;
  // Fills in up to two points, with normals toward this shape, and returns how many.
  size_t ContactPoints(const Shape& other, std::span<ContactPoint, 2> points) const;
  std::vector<Vec2> Outline() const;

  const b2Shape& Geometry() const { return isCircle ? static_cast<const b2Shape&>(circle) : polygon; }
  const b2Transform& Place() const { return place; }
  const b2AABB& Bounds() const { return bounds; }

 private:
  void Settle(Vec2 origin);

  b2Transform place;
  b2AABB bounds;
  b2PolygonShape polygon;
  b2CircleShape circle;
  bool isCircle = false;
  bool fillsBounds = false;
};

}  // namespace Engine
