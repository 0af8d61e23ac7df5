/*
 * Turns shapes in a pen's plane into quads in homogeneous pixels and adds them to the draw list.
 * Sprites, textures, gradients and lines all end in DrawQuad, which applies the pen's matrix,
 * colour and blend, then divides by depth, cutting first where a corner is too near the eye. Text
 * skips this and is stored with its matrix. Calls that derive a pen return a changed copy, but the
 * copies share one list.
 */
#include "engine/render/pen.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float NEAREST_DEPTH = 0.3f;

// One of the three stretches of a sprite along an axis: a border, the middle, the other border.
struct Slice {
  float from, to;              // Units from the area's start.
  float windowFrom, windowTo;  // 0 to 1 across the sprite.
  // Across the window; values outside 0 to 1 repeat it.
  float uvFrom = 0, uvTo = 1;
  bool repeat = false;
};

// A length of 100 for a tiled sprite of 60 with borders of 10 gives stretches 0 to 10, 10 to 90
// and 90 to 100. The middle of the sprite is 40 long, so it repeats 80 / 40 = 2 times.
std::array<Slice, 3> Slices(float length, float own, float before, float after, bool tiled, float offset) {
  const float squeeze = before + after > length ? length / (before + after) : 1;
  const float start = before * squeeze;
  // Borders that do not fit shrink in proportion and meet. Taking the start itself, not a sum that
  // may round differently, leaves the middle exactly empty, and DrawSprite skips it.
  const float end = squeeze < 1 ? start : length - after * squeeze;
  const float middle = own - before - after;
  const float tiles = tiled && middle > 0 ? (end - start) / middle : 1;
  // The tolerance keeps a rounding error in a single tile from counting as a repeat. With an
  // offset the uvs leave 0 to 1, so even one tile has to wrap.
  return {{{0, start, 0, before / own},
           {start, end, before / own, 1 - after / own, offset, offset + tiles, tiles > 1.001f || offset != 0},
           {end, length, 1 - after / own, 1}}};
}

// In the two functions below a corner's position is still to be divided by its depth.
void AddProjected(DrawList& list, Quad quad) {
  for (Corner& corner : quad.corners) corner.position /= corner.depth;
  const auto all = [&](auto test) {
    return std::ranges::all_of(quad.corners, [&](const Corner& corner) { return test(corner.position); });
  };
  const Rect clip = list.clip;
  // A quad is dropped only if all its corners lie beyond the same side. One that spans the clip
  // with its corners outside it is thus kept.
  if (all([&](Vec2 at) { return at.x < clip.min.x - 1; }) ||
      all([&](Vec2 at) { return at.x > clip.max.x + 1; }) ||
      all([&](Vec2 at) { return at.y < clip.min.y - 1; }) ||
      all([&](Vec2 at) { return at.y > clip.max.y + 1; })) {
    return;
  }
  list.Add(std::move(quad));
}

// Cuts off what is behind the eye, which leaves up to five corners, and adds the rest as triangles.
void AddNearPiece(DrawList& list, Quad quad) {
  std::vector<Corner> kept;
  for (size_t i = 0; i < 4; ++i) {
    const Corner &from = quad.corners[i], &to = quad.corners[(i + 1) % 4];
    if (from.depth >= NEAREST_DEPTH) kept.push_back(from);
    if ((from.depth >= NEAREST_DEPTH) == (to.depth >= NEAREST_DEPTH)) continue;
    // One end is near and the other is not, so the divisor is never 0. Mixing in a straight line
    // is right only because the positions are not yet divided by depth.
    const float t = (NEAREST_DEPTH - from.depth) / (to.depth - from.depth);
    kept.push_back({glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t),
                    Lerp(from.color, to.color, t), NEAREST_DEPTH});
  }
  // Fans out from the first corner, two triangles to a quad. Five corners give the quad 0 1 2 3
  // and the triangle 0 3 4, with their shared edge marked as a join in both. With nothing kept the
  // loop does not run.
  for (size_t i = 1; i + 1 < kept.size(); i += 2) {
    const size_t last = std::min(i + 2, kept.size() - 1);
    quad.corners = {kept[0], kept[i], kept[i + 1], kept[last]};
    quad.joins = (i > 1 ? 0b0001 : 0) | (last + 1 < kept.size() ? 0b1000 : 0);
    AddProjected(list, quad);
  }
}

}  // namespace

Pen Pen::OnScreen(DrawList& list, float pixelsPerUnit) {
  const glm::mat3 toScreen({pixelsPerUnit, 0, 0}, {0, -pixelsPerUnit, 0}, {0, list.size.y, 1});
  return {.list = list, .toScreen = toScreen, .onPixelGrid = true};
}

Pen Pen::Within(Vec2 position, float degrees, Vec2 scale) const {
  const float cos = std::cos(Radians(degrees)), sin = std::sin(Radians(degrees));
  Pen inner = *this;
  // The scale applies first, then the turn, then the shift, and last the outer pen's matrix. A
  // swapped product would shift in the outer plane.
  inner.toScreen *=
      glm::mat3({cos * scale.x, sin * scale.x, 0}, {-sin * scale.y, cos * scale.y, 0}, {position, 1});
  return inner;
}

Pen Pen::Tinted(const Color& tint) const {
  Pen tinted = *this;
  tinted.color = color * tint;
  return tinted;
}

Pen Pen::Additive() const {
  Pen glowing = *this;
  glowing.blend = Blend::Additive;
  return glowing;
}

Rect Pen::AreaOf(Sprite sprite, Vec2 size) {
  if (!sprite) return {-size / 2.f, size / 2.f};
  const Vec2 own = sprite->size;
  size = {size.x != 0 ? size.x : own.x, size.y != 0 ? size.y : own.y};
  // The pivot is measured from the sprite's top left, the area from the bottom. A sprite of 100 by
  // 80 with its pivot at (50, 80) lies from (-50, 0) to (50, 80).
  const Vec2 low = -Vec2(sprite->pivot.x, own.y - sprite->pivot.y) / own * size;
  return {low, low + size};
}

Quad Pen::QuadOver(const Rect& area) {
  Quad quad;
  // Clockwise from the top left. The bits of `joins` and the uv test in FillGradient rely on this
  // order and these uvs.
  quad.corners = {{{{area.min.x, area.max.y}, {0, 0}},
                   {area.max, {1, 0}},
                   {{area.max.x, area.min.y}, {1, 1}},
                   {area.min, {0, 1}}}};
  return quad;
}

Rect Pen::ToScreen(const Rect& area) const {
  const auto project = [&](Vec2 point) {
    const glm::vec3 projected = toScreen * glm::vec3(point, 1);
    return Vec2(projected) / projected.z;
  };
  Rect covered{project(area.min), project(area.min)};
  for (const Vec2& corner : area.Corners()) covered = covered.Including(project(corner));
  return covered;
}

void Pen::DrawQuad(Quad quad) const {
  if (color.a <= 0) return;
  quad.blend = blend;
  bool inFront = true;
  for (Corner& corner : quad.corners) {
    const glm::vec3 projected = toScreen * glm::vec3(corner.position, 1);
    // Left undivided, since AddNearPiece has to cut before the division.
    corner = {Vec2(projected), corner.uv, corner.color * color, projected.z};
    inFront &= projected.z >= NEAREST_DEPTH;
  }
  (inFront ? AddProjected : AddNearPiece)(list, std::move(quad));
}

void Pen::FillGradient(const Rect& area, const Color& top, const Color& bottom) const {
  Quad quad = QuadOver(area);
  for (Corner& corner : quad.corners) corner.color = corner.uv.y == 0 ? top : bottom;
  DrawQuad(quad);
}

void Pen::DrawLine(Vec2 from, Vec2 to, float width) const {
  // A line without length has no direction, and normalizing it would give values that are not
  // numbers.
  if (from == to) return;
  const Vec2 side = glm::normalize(Vec2(from.y - to.y, to.x - from.x)) * (width / 2);
  Quad quad;
  quad.corners = {{{from + side}, {to + side}, {to - side}, {from - side}}};
  quad.thin = true;
  DrawQuad(quad);
}

void Pen::DrawSprite(Sprite sprite, const Rect& area, DrawMode mode, Vec2 offset) const {
  const Vec2 size = area.Size();
  if (!sprite || size.x <= 0 || size.y <= 0) return;
  // With no border the outer stretches are empty, so a stretched sprite comes out as a single
  // quad.
  const glm::vec4 border = mode == DrawMode::Stretched ? glm::vec4(0) : sprite->border;
  const bool tiled = mode == DrawMode::Tiled;
  const auto columns = Slices(size.x, sprite->size.x, border[0], border[2], tiled, offset.x);
  // Rows count down from the top, so the upward offset changes sign.
  const auto rows = Slices(size.y, sprite->size.y, border[1], border[3], tiled, -offset.y);

  for (const Slice& row : rows) {
    for (const Slice& column : columns) {
      if (row.to <= row.from || column.to <= column.from) continue;
      Quad quad = QuadOver(
          {{area.min.x + column.from, area.max.y - row.to}, {area.min.x + column.to, area.max.y - row.from}});
      for (Corner& corner : quad.corners) {
        corner.uv = glm::mix(Vec2(column.uvFrom, row.uvFrom), Vec2(column.uvTo, row.uvTo), corner.uv);
      }
      quad.sprite = sprite;
      quad.window = {{column.windowFrom, row.windowFrom}, {column.windowTo, row.windowTo}};
      quad.repeatX = column.repeat;
      quad.repeatY = row.repeat;
      // From bit 0: top, right, bottom and left. An edge inside the area touches the next slice,
      // and smoothing it would show a seam.
      quad.joins =
          (row.from > 0) | (column.to < size.x) << 1 | (row.to < size.y) << 2 | (column.from > 0) << 3;
      DrawQuad(quad);
    }
  }
}

void Pen::DrawTexture(const Texture& texture, const Rect& area) const {
  Quad quad = QuadOver(area);
  quad.texture = &texture;
  DrawQuad(quad);
}

void Pen::DrawText(std::string text, const TextStyle& style, const Rect& box) const {
  if (!text.empty() && color.a > 0)
    list.Add(TextRun{std::move(text), style, box, toScreen, color, onPixelGrid});
}

}  // namespace Engine
