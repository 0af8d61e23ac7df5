/*
 * Turns outlines, lines and grids into quads. Polygon cuts its outline into triangles and
 * LineRenderer lays one strip per segment, both in the object's own coordinates, and hand them to
 * the pen. LineGrid projects the ends of its lines itself and adds corners in pixels straight to
 * the view's list. A glow goes through AsGlow as a wider strip first, and the plain strip then
 * lies over it.
 */
#include "engine/render/shapes.h"

#include <numeric>

#include "engine/render/light.h"

namespace Engine {
namespace {

constexpr float GLOW_STRENGTH = 0.55f;
constexpr float LONGEST_MITRE = 3;  // In half widths.
constexpr float NEAREST_LINE = 0.5f;
constexpr uint8_t ENDS = 0b1010, SIDES = 0b0101;  // Of a quad whose first edge runs along a line.

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 LeftOf(Vec2 from, Vec2 to) { return Normalized({from.y - to.y, to.x - from.x}); }

Rect BoundsOf(const std::vector<Vec2>& points, float margin) {
  if (points.empty()) return {};
  Rect bounds{points[0], points[0]};
  for (const Vec2& point : points) bounds = bounds.Including(point);
  return {bounds.min - margin, bounds.max + margin};
}

// Cuts off one corner after another that has no other point inside it.
std::vector<std::array<size_t, 3>> Triangulate(const std::vector<Vec2>& points) {
  // Ends up as twice the signed area, positive for a counterclockwise outline. Its sign makes
  // turn() positive at an outward corner whichever way the points run.
  float area = 0;
  for (size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
  const auto turn = [&](size_t a, size_t b, size_t c) {
    return Sign(area) * Cross(points[b] - points[a], points[c] - points[a]);
  };

  std::vector<size_t> left(points.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::array<size_t, 3>> triangles;
  // Each cut shortens the list, and a whole pass without one ends the loop, so it stops even on a
  // crossed outline. Four points give two triangles.
  for (size_t i = 0; left.size() >= 3 && i < left.size();) {
    const size_t a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
    // A point on the new edge from c to a blocks the cut, while one on the other two edges, such
    // as a repeat of b, does not.
    const bool ear =
        turn(a, b, c) >= 0 && std::ranges::none_of(left, [&](size_t p) {
          return p != a && p != b && p != c && turn(a, b, p) > 0 && turn(b, c, p) > 0 && turn(c, a, p) >= 0;
        });
    if (ear) {
      triangles.push_back({a, b, c});
      left.erase(left.begin() + static_cast<ptrdiff_t>(i));
    }
    // Losing b reshapes the corners beside it, so earlier ones that failed may pass now.
    i = ear ? 0 : i + 1;
  }
  return triangles;
}

// The strip along a line, as the cross section of a light.
Quad AsGlow(Quad strip) {
  strip.sprite = GlowSprite();
  strip.window = {{0.5f, 0}, {0.51f, 1}};
  strip.joins = ENDS | SIDES;
  strip.blend = Blend::Additive;
  for (Corner& corner : strip.corners) {
    // Drops the distance along the line, so the glow varies only across it, by uv.y.
    corner.uv.x = 0;
    corner.color.a *= GLOW_STRENGTH;
  }
  return strip;
}

}  // namespace

void Polygon::Describe(Schema<Polygon>& schema) {
  schema.Inherit<Renderer>()
      .Field("points", &Polygon::points)
      .Field("sprite", &Polygon::sprite)
      .Field("shear", &Polygon::shear);
}

Rect Polygon::LocalBounds() const { return BoundsOf(points, 0); }

void Polygon::Draw(const Pen& pen, const View&) {
  const auto corner = [&](size_t index) {
    const Vec2 point = points[index];
    // v grows downwards, hence the minus. With a shear of 0.5 the point (100, 50) gets v = 0, like
    // the origin, so a row of tiles climbs with the slope.
    return Corner{point, sprite ? Vec2(point.x, shear * point.x - point.y) / sprite->size : Vec2()};
  };
  // An edge between neighbours in the outline is outer; another is a cut shared by two triangles.
  // In a square the first triangle is 3, 0, 1, and only 1 to 3 is inner.
  const auto inner = [&](size_t from, size_t to) { return (from + 1) % points.size() != to; };
  for (const auto& [a, b, c] : Triangulate(points)) {
    // Repeating c makes a triangle of the quad. Its third edge has no length, so bit 2 stays clear
    // and c to a is bit 3.
    pen.DrawQuad({.corners = {corner(a), corner(b), corner(c), corner(c)},
                  .sprite = sprite,
                  .repeatX = true,
                  .repeatY = true,
                  .joins = static_cast<uint8_t>(inner(a, b) | inner(b, c) << 1 | inner(c, a) << 3)});
  }
}

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
  schema.Inherit<Renderer>()
      .Field("points", &LineRenderer::points)
      .Field("width", &LineRenderer::width, Positive())
      .Field("glow", &LineRenderer::glow, NotNegative())
      .Field("loop", &LineRenderer::loop)
      .Field("sprite", &LineRenderer::sprite);
}

Rect LineRenderer::LocalBounds() const { return BoundsOf(points, (width / 2 + glow) * LONGEST_MITRE); }

void LineRenderer::Draw(const Pen& pen, const View&) {
  const size_t count = points.size();
  if (count < 2) return;
  const auto hasBefore = [&](size_t i) { return loop || i > 0; };
  const auto hasAfter = [&](size_t i) { return loop || i + 1 < count; };
  // Points along the corner's bisector, long enough to keep the strip's edges `reach` from both
  // segments: 1.41 at a right angle. The floor of 1 / 3 caps it at 3 on sharp turns. An open end
  // takes the normal of its one segment.
  const auto mitre = [&](size_t i) {
    const Vec2 before = hasBefore(i) ? LeftOf(points[(i + count - 1) % count], points[i]) : Vec2();
    const Vec2 after = hasAfter(i) ? LeftOf(points[i], points[(i + 1) % count]) : Vec2();
    const Vec2 between = Normalized(before + after);
    return between / std::max({glm::dot(between, before), glm::dot(between, after), 1 / LONGEST_MITRE});
  };
  const auto forEachStrip = [&](float reach, auto draw) {
    float travelled = 0;
    for (size_t i = 0; i < count && hasAfter(i); ++i) {
      const size_t next = (i + 1) % count;
      const Vec2 along = Normalized(points[next] - points[i]);
      const auto corner = [&](size_t index, float side) {
        const Vec2 at = points[index] + mitre(index) * (reach * side);
        const float distance = travelled + glm::dot(at - points[i], along);
        // Fits the sprite's height to the line's width and keeps its proportions: a 64 by 32
        // sprite on a width of 6 repeats every 12 units.
        return Corner{at,
                      {sprite ? distance * sprite->size.y / (width * sprite->size.x) : 0, (1 - side) / 2}};
      };
      draw(Quad{.corners = {corner(i, 1), corner(next, 1), corner(next, -1), corner(i, -1)},
                .sprite = sprite,
                .repeatX = sprite != nullptr,
                .joins = static_cast<uint8_t>(hasAfter(next) << 1 | hasBefore(i) << 3),
                .thin = true});
      travelled += glm::distance(points[i], points[next]);
    }
  };
  if (glow > 0)
    forEachStrip(width / 2 + glow, [&](const Quad& strip) { pen.Additive().DrawQuad(AsGlow(strip)); });
  forEachStrip(width / 2, [&](const Quad& strip) { pen.DrawQuad(strip); });
}

void LineGrid::Describe(Schema<LineGrid>& schema) {
  schema.Inherit<Renderer>()
      .Field("columns", &LineGrid::columns, Positive())
      .Field("rows", &LineGrid::rows, Positive())
      .Field("cellSize", &LineGrid::cellSize)
      .Field("lineWidth", &LineGrid::lineWidth, Positive())
      .Field("glow", &LineGrid::glow, NotNegative());
}

Rect LineGrid::LocalBounds() const { return Rect::Around({}, cellSize * Vec2(columns, rows)); }

void LineGrid::Draw(const Pen& pen, const View& view) {
  const auto [low, high] = LocalBounds();
  for (int column = 0; column <= columns; ++column) {
    const float x = low.x + static_cast<float>(column) * cellSize.x;
    DrawLine(pen, view, {x, low.y}, {x, high.y});
  }
  for (int row = 0; row <= rows; ++row) {
    const float y = low.y + static_cast<float>(row) * cellSize.y;
    DrawLine(pen, view, {low.x, y}, {high.x, y});
  }
}

void LineGrid::DrawLine(const Pen& pen, const View& view, Vec2 from, Vec2 to) const {
  Vec3 near = pen.toScreen * Vec3(from, 1), far = pen.toScreen * Vec3(to, 1);
  if (near.z > far.z) std::swap(near, far);
  if (far.z < NEAREST_LINE) return;
  // Cuts the line before any division, while it can still be interpolated evenly: from z -0.5 to
  // 1.5, the cut at 0.5 lies halfway. The divisions by z below need it above 0.
  if (near.z < NEAREST_LINE) near = Lerp(near, far, InverseLerp(near.z, far.z, NEAREST_LINE));

  const Vec2 side = LeftOf(Vec2(near) / near.z, Vec2(far) / far.z) * view.PixelsPerUnit();
  const auto strip = [&](float reach) {
    const auto corner = [&](Vec3 end, float sign) {
      return Corner{(Vec2(end) + side * (reach * sign)) / end.z, {0, (1 - sign) / 2}, pen.color, end.z};
    };
    return Quad{.corners = {corner(near, 1), corner(far, 1), corner(far, -1), corner(near, -1)},
                .thin = true,
                .blend = pen.blend};
  };
  if (glow > 0) view.list.Add(AsGlow(strip(lineWidth / 2 + glow)));
  view.list.Add(strip(lineWidth / 2));
}

}  // namespace Engine
