/*
 * Wraps Box2D's circle and polygon for overlap tests, ray casts, contact points and outlines.
 * Corners arrive already turned and scaled, relative to an origin, and are stored in metres.
 * SetCircle() and SetPolygon() both end in Settle(), which derives the transform and bounds that
 * the other methods rely on. A flat polygon is stored as a circle without radius, so later calls
 * must go by `isCircle` and not by what was asked for.
 */
#include "engine/physics/shape.h"

namespace Engine {
namespace {

// Shapes this close count as touching, so that a box resting flush on a floor keeps its contact.
constexpr float SKIN = 0.05f / UNITS_PER_METRE;
constexpr int CIRCLE_OUTLINE_POINTS = 24;

}  // namespace

void Shape::SetCircle(Vec2 origin, Vec2 centre, float radius) {
  isCircle = true;
  fillsBounds = false;
  circle.m_p = ToMetres(centre);
  circle.m_radius = radius / UNITS_PER_METRE;
  Settle(origin);
}

// Box2D's own Set() welds close corners and asserts on a flat shape, which a scale of 0 makes.
void Shape::SetPolygon(Vec2 origin, std::span<const Vec2> corners) {
  const size_t count = corners.size();
  // In a convex shape every corner turns the same way, so the first one tells the winding. Corners
  // (0,0), (4,0), (4,2) give 4 * 2 - 0 * 0 = 8, which is anticlockwise.
  const Vec2 first = corners[1] - corners[0], second = corners[2] - corners[1];
  const float winding = first.x * second.y - first.y * second.x;
  if (winding == 0) return SetCircle(origin, corners[0], 0);

  isCircle = false;
  fillsBounds = count == 4;
  polygon.m_count = static_cast<int32>(count);
  polygon.m_radius = SKIN;
  polygon.m_centroid.SetZero();
  for (size_t i = 0; i < count; ++i)
    polygon.m_vertices[i] = ToMetres(corners[winding > 0 ? i : count - 1 - i]);
  for (size_t i = 0; i < count; ++i) {
    const b2Vec2 edge = polygon.m_vertices[i + 1 < count ? i + 1 : 0] - polygon.m_vertices[i];
    // Gives (y, -x), which points outward when corners run anticlockwise: a bottom edge (4, 0)
    // gets (0, -4), straight down.
    polygon.m_normals[i] = b2Cross(edge, 1.0f);
    polygon.m_normals[i].Normalize();
    polygon.m_centroid += 1.0f / static_cast<float>(count) * polygon.m_vertices[i];
    // Stays true only for four corners whose edges all run along the axes.
    fillsBounds &= edge.x == 0 || edge.y == 0;
  }
  Settle(origin);
}

void Shape::Settle(Vec2 origin) {
  // No rotation, because the corners already contain it.
  place.SetIdentity();
  place.p = ToMetres(origin);
  Geometry().ComputeAABB(&bounds, place, 0);
}

bool Shape::Overlaps(const Shape& other) const {
  if (!b2TestOverlap(bounds, other.bounds)) return false;
  // Two upright boxes fill their bounds, so the test above has already decided. Other pairs need
  // Box2D's exact test.
  return (fillsBounds && other.fillsBounds) ||
         b2TestOverlap(&Geometry(), 0, &other.Geometry(), 0, place, other.place);
}

std::optional<RayHit> Shape::RayCast(Vec2 origin, Vec2 direction, float length) const {
  b2Transform identity;
  identity.SetIdentity();
  // Casting relative to the shape's origin keeps the numbers small and precise far out in the
  // world.
  const b2Vec2 start = ToMetres(origin) - place.p;
  // Box2D reports no hit for a ray that starts inside, so that case is answered first.
  if (Geometry().TestPoint(identity, start)) return RayHit{nullptr, origin, -direction, 0};

  b2RayCastOutput output;
  if (!Geometry().RayCast(&output, {start, start + ToMetres(direction * length), 1}, identity, 0)) return {};
  return RayHit{nullptr,
                origin + direction * (length * output.fraction),
                {output.normal.x, output.normal.y},
                output.fraction};
}

size_t Shape::ContactPoints(const Shape& other, std::span<ContactPoint, 2> points) const {
  // Box2D wants a polygon first, and its normal points at the second shape.
  const bool swapped = other.isCircle && !isCircle;
  // With `other` as the first shape, the normal points at this one, as promised. A polygon asked
  // about a circle must go first itself, so its normals are negated below.
  const Shape &a = swapped ? *this : other, &b = swapped ? other : *this;
  b2Manifold manifold;
  if (a.isCircle) {
    b2CollideCircles(&manifold, &a.circle, a.place, &b.circle, b.place);
  } else if (b.isCircle) {
    b2CollidePolygonAndCircle(&manifold, &a.polygon, a.place, &b.circle, b.place);
  } else {
    b2CollidePolygons(&manifold, &a.polygon, a.place, &b.polygon, b.place);
  }

  b2WorldManifold found;
  found.Initialize(&manifold, a.place, a.Geometry().m_radius, b.place, b.Geometry().m_radius);
  const auto count = static_cast<size_t>(manifold.pointCount);
  for (size_t i = 0; i < count; ++i) {
    points[i] = {ToUnits(found.points[i]), Vec2(found.normal.x, found.normal.y) * (swapped ? -1.0f : 1.0f)};
  }
  return count;
}

std::vector<Vec2> Shape::Outline() const {
  std::vector<Vec2> outline;
  for (int i = 0; i < (isCircle ? CIRCLE_OUTLINE_POINTS : polygon.m_count); ++i) {
    // Circle points lie 15 degrees apart. The spoke is one metre in units, so multiplying by a
    // radius in metres gives units: 128 * 50 / 128 = 50.
    const Vec2 spoke = Rotated({UNITS_PER_METRE, 0}, 360.0f * static_cast<float>(i) / CIRCLE_OUTLINE_POINTS);
    outline.push_back(isCircle ? ToUnits(place.p + circle.m_p) + spoke * circle.m_radius
                               : ToUnits(place.p + polygon.m_vertices[i]));
  }
  return outline;
}

}  // namespace Engine
