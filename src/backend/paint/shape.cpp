/*
 * Turns a quad into planes over the screen, which give its colour, texture coordinates and
 * distance from each edge at any pixel, and paints it row by row from them. `From` fits the planes
 * and edges, and `Show` may then attach a picture; both must be done before any thread paints.
 * `Paint` trims each row to the pixels that the edges leave and hands the span painter a start and
 * a step for each value. `CoverOf` judges a whole block of pixels from the same planes without
 * painting it.
 */
#include "backend/paint/shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Backend {
namespace {

using Engine::Corner;
using Engine::Quad;

// Compared with twice the area of a triangle. `FitPlanes` divides by that value, so flatter quads
// are dropped.
constexpr double LEAST_AREA = 1e-4;
constexpr double STRAIGHT_ENOUGH = 0.01;  // Pixels that a level or upright edge may be off from end to end.

// Hard edges are tested a little off the pixel's centre, where round coordinates never fall, and outer ones
// reach out a hair, so that rounding opens no crack between neighbours.
constexpr double OFF_CENTRE = 0.043;
constexpr double OVERLAP = 0.006;

// A squashed picture may alias this much along its short side to stay sharp along the other.
constexpr float MOST_UNDERSAMPLING = 1.5f;

double Cross(glm::dvec2 a, glm::dvec2 b) { return a.x * b.y - a.y * b.x; }

// The result is twice the triangle's area, and its sign tells which way the corners turn: (0,0),
// (4,0), (0,3) gives 12, and swapping the last two gives -12.
double SignedArea(const Corner& a, const Corner& b, const Corner& c) {
  const glm::dvec2 origin = a.position;
  return Cross(glm::dvec2(b.position) - origin, glm::dvec2(c.position) - origin);
}

// The first pixel whose centre is at or after `x`.
int PixelFrom(double x, int low, int high) {
  // Clamped before the cast, since a nearly level edge can cross a row at an x too large for an
  // int. For 2.5 the result is 2, whose centre is exactly there; for 2.6 it is 3.
  const double within = std::min<double>(std::max<double>(x - 0.5, low), high);
  const int whole = static_cast<int>(within);
  return whole + (whole < within);
}

}  // namespace

std::optional<Shape> Shape::From(const Quad& quad, glm::ivec2 pictureSize) {
  glm::vec2 low = quad.corners[0].position, high = low;
  bool shows = false;
  for (const Corner& corner : quad.corners) {
    // One test serves both coordinates, as an infinity or NaN in either carries over into the sum.
    if (!std::isfinite(corner.position.x + corner.position.y)) return {};
    low = glm::min(low, corner.position);
    high = glm::max(high, corner.position);
    shows |= corner.color.a > 0;
  }
  // The extra pixel leaves room for smoothing, which reaches past the edges. The clip comes
  // afterwards, so the margin cannot get outside it.
  low = glm::max(low - 1.f, quad.clip.min);
  high = glm::min(high + 1.f, quad.clip.max);

  Shape shape;
  shape.box.min = {PixelFrom(low.x, 0, pictureSize.x), PixelFrom(low.y, 0, pictureSize.y)};
  shape.box.max = {PixelFrom(high.x, 0, pictureSize.x), PixelFrom(high.y, 0, pictureSize.y)};
  if (!shows || shape.box.min.x >= shape.box.max.x || shape.box.min.y >= shape.box.max.y ||
      !shape.FitPlanes(quad))
    return {};
  shape.FitEdges(quad);
  shape.window = quad.window;
  shape.repeatX = quad.repeatX;
  shape.repeatY = quad.repeatY;
  return shape;
}

bool Shape::FitPlanes(const Quad& quad) {
  const auto& [first, second, opposite, last] = quad.corners;
  // Three corners settle a plane. The triangle with the larger area is taken, so a quad whose
  // second or last corner coincides with a neighbour still fits.
  const Corner& side =
      std::abs(SignedArea(first, second, opposite)) >= std::abs(SignedArea(first, last, opposite)) ? second
                                                                                                   : last;
  const double area = SignedArea(first, side, opposite);
  if (std::abs(area) < LEAST_AREA) return false;

  const glm::dvec2 origin = first.position;
  const glm::dvec2 a = glm::dvec2(side.position) - origin;
  const glm::dvec2 b = glm::dvec2(opposite.position) - origin;
  // Solves for the plane through the three corners' values. With corners (0,0), (10,0), (10,5),
  // area 50 and values 0, 1, 1, perX is (1 * 5 - 1 * 0) / 50 = 0.1 and perY is (1 * 10 - 1 * 10) /
  // 50 = 0.
  const auto fit = [&](auto valueAt) {
    const double start = valueAt(first), alongA = valueAt(side) - start, alongB = valueAt(opposite) - start;
    const double perX = (alongA * b.y - alongB * a.y) / area;
    const double perY = (alongB * a.x - alongA * b.x) / area;
    return Plane{perX, perY, start - perX * origin.x - perY * origin.y};
  };

  // In perspective, a coordinate divided by depth changes evenly over the screen while the
  // coordinate itself does not. A u of 1 at twice the first corner's depth is stored as 0.5 with a
  // divisor of 0.5, and dividing gives 1 back.
  const auto nearness = [&](const Corner& corner) { return static_cast<double>(first.depth) / corner.depth; };
  perspective = side.depth != first.depth || opposite.depth != first.depth;
  divisor = fit(nearness);
  u = fit([&](const Corner& corner) { return corner.uv.x * nearness(corner); });
  v = fit([&](const Corner& corner) { return corner.uv.y * nearness(corner); });

  const auto alpha = [](const Corner& corner) { return std::clamp(corner.color.a, 0.f, 1.f); };
  tint[0] = fit([&](const Corner& corner) { return corner.color.r * alpha(corner); });
  tint[1] = fit([&](const Corner& corner) { return corner.color.g * alpha(corner); });
  tint[2] = fit([&](const Corner& corner) { return corner.color.b * alpha(corner); });
  // For other blends the alpha plane stays zero and `opaqueTint` false, so `CoverOf` never calls
  // such a shape opaque.
  if (quad.blend == Engine::Blend::Normal) tint[3] = fit(alpha);
  opaqueTint = quad.blend == Engine::Blend::Normal &&
               std::ranges::all_of(quad.corners, [](const Corner& corner) { return corner.color.a >= 1; });
  // Only change along x counts, since a span lies within one row.
  gradient = std::ranges::any_of(tint, [](const Plane& channel) { return channel.perX != 0; });
  return true;
}

void Shape::FitEdges(const Quad& quad) {
  const auto& corners = quad.corners;
  // Makes the edges' normals point inward whichever way round the corners are given.
  const double winding =
      SignedArea(corners[0], corners[1], corners[2]) + SignedArea(corners[0], corners[2], corners[3]) > 0
          ? 1
          : -1;
  for (int i = 0; i < 4; ++i) {
    const glm::dvec2 from = corners[i].position, to = corners[(i + 1) % 4].position;
    const glm::dvec2 along = to - from;
    // An edge without length has no direction. It keeps its default plane, which is 1 everywhere
    // and cuts nothing.
    if (glm::length(along) < STRAIGHT_ENOUGH) continue;

    const glm::dvec2 inward = glm::normalize(glm::dvec2(-along.y, along.x)) * winding;
    const bool joined = quad.joins >> i & 1;
    const bool straight = std::min(std::abs(along.x), std::abs(along.y)) < STRAIGHT_ENOUGH;
    const bool smooth = !joined && (quad.thin || !straight);
    // Measured from the middle, a shared edge is the very same line for both of its quads.
    const glm::dvec2 middle = (from + to) / 2.0 - (smooth ? 0 : OFF_CENTRE) * glm::dvec2(1, 0.7);
    // Joined edges get no overlap, or both quads would paint the pixels along the seam.
    const double reach = smooth || joined ? 0 : OVERLAP;
    edges[i] = {{inward.x, inward.y, reach - glm::dot(inward, middle)}, smooth ? 0.5 : 0};
  }
}

// How much of the picture's width, and of its height, one pixel spans.
glm::vec2 Shape::UvPerPixel(double x, double y) const {
  const double near = divisor.At(x, y);
  const auto rate = [&](const Plane& plane) {
    // The slope of a quotient: the divisor changes across the screen too, and its share is taken
    // off before dividing.
    const double value = plane.At(x, y) / near;
    return glm::length(glm::dvec2(plane.perX - value * divisor.perX, plane.perY - value * divisor.perY)) /
           near;
  };
  return glm::abs(glm::vec2(rate(u), rate(v)) * (window.max - window.min));
}

float Shape::PixelsAcrossPicture() const {
  // Without perspective the rate is the same everywhere, so any point will do. A pixel that spans
  // 0.005 of the width means 200 pixels across.
  return perspective ? std::numeric_limits<float>::max() : 1 / UvPerPixel(0, 0).x;
}

float Shape::Shrink(double x, double y) const {
  const Pixels finest = picture->Finest().View();
  const glm::vec2 texels = UvPerPixel(x, y) * glm::vec2(finest.width, finest.height);
  // With 4 texels to a pixel one way and 2 the other, this gives max(2, 4 / 1.5) = 2.67, between
  // the sharpest choice and the smoothest.
  return std::max(std::min(texels.x, texels.y), std::max(texels.x, texels.y) / MOST_UNDERSAMPLING);
}

void Shape::Show(Mipmap& shown) {
  picture = &shown;
  // The levels are prepared here because painting has only const access to the picture. In
  // perspective each row may need another level, so the largest shrink is asked for.
  shown.Prepare(perspective ? std::numeric_limits<float>::max() : Shrink(0, 0));
  if (!perspective) level = &shown.Level(Shrink(0, 0));
}

std::pair<double, double> Shape::Plane::Over(const PixelBox& area) const {
  const double middle = At((area.min.x + area.max.x) / 2.0, (area.min.y + area.max.y) / 2.0);
  // An even change has its extremes at the corner pixels. Over 8 columns with perX 0.5 and
  // atOrigin 0, the middle is 2 and the reach 1.75, giving 0.25 to 3.75, the values at 0.5 and
  // 7.5.
  const double reach =
      (std::abs(perX) * (area.max.x - area.min.x - 1) + std::abs(perY) * (area.max.y - area.min.y - 1)) / 2;
  return {middle - reach, middle + reach};
}

Cover Shape::CoverOf(const PixelBox& area) const {
  const Cover cover = !picture ? Cover::Opaque : perspective ? Cover::Mixed : PictureCover(area);
  if (cover != Cover::Opaque) return cover;
  // Even an opaque picture covers the block only if the tint is opaque, the box holds all of it
  // and each edge lies further off than its smoothing reaches.
  const bool fills =
      opaqueTint && glm::max(area.min, box.min) == area.min && glm::min(area.max, box.max) == area.max &&
      std::ranges::all_of(edges, [&](const Edge& edge) { return edge.inside.Over(area).first > edge.blur; });
  return fills ? Cover::Opaque : Cover::Mixed;
}

Cover Shape::PictureCover(const PixelBox& area) const {
  glm::ivec2 low, high;
  const auto findTexels = [&](int axis, const Plane& across, bool repeat, int texels) {
    const double start = window.min[axis] * texels, length = window.Size()[axis] * texels;
    auto [from, to] = across.Over(area);
    if (repeat) {
      // Both ends move by the same whole number of tiles: 2.3 to 2.6 becomes 0.3 to 0.6. `to` goes
      // first, as it needs the old `from`.
      to -= std::floor(from);
      from -= std::floor(from);
    }
    // Within a texel of the seam, sampling may reach the tile's other side, so the whole window is
    // looked at instead.
    const bool wraps = repeat && (from * length < 1 || (1 - to) * length < 1);
    // Filtering reaches one texel further.
    low[axis] = static_cast<int>(start + (wraps ? 0 : std::clamp(from, 0.0, 1.0)) * length) - 1;
    high[axis] = static_cast<int>(start + (wraps ? 1 : std::clamp(to, 0.0, 1.0)) * length) + 1;
  };
  findTexels(0, u, repeatX, level->View().width);
  findTexels(1, v, repeatY, level->View().height);
  return level->CoverOf(low, high);
}

int Shape::Trim(int row, const PixelBox& area, Span& span) const {
  int begin = area.min.x, end = area.max.x, solidBegin = begin, solidEnd = end;
  for (const auto& [inside, blur] : edges) {
    const double atLeft = inside.At(0, row + 0.5);
    // This edge runs level, so it keeps or drops the row as a whole, and there is no crossing to
    // divide for.
    if (inside.perX == 0) {
      if (atLeft < -blur) end = begin;
      if (atLeft < blur) solidEnd = begin;
      continue;
    }
    const double run = 1 / inside.perX;
    // Finds where the distance passes -blur and blur. With perX 1, atLeft -10.2 and blur 0.5 those
    // are 9.7 and 10.7, so the span begins at pixel 10 and is solid from 11.
    const int touched = PixelFrom((-blur - atLeft) * run, area.min.x, area.max.x);
    const int covered = PixelFrom((blur - atLeft) * run, area.min.x, area.max.x);
    if (inside.perX > 0) {
      begin = std::max(begin, touched);
      solidBegin = std::max(solidBegin, covered);
    } else {
      end = std::min(end, touched);
      solidEnd = std::min(solidEnd, covered);
    }
  }
  // The length can be zero or negative when the edges leave nothing, and `Paint` skips such rows.
  span.length = end - begin;
  span.solidBegin = solidBegin - begin;
  span.solidEnd = std::min(solidEnd, end) - begin;
  return begin;
}

void Shape::Paint(const Surface& target, const PixelBox& area) const {
  const PixelBox shared{glm::max(area.min, box.min), glm::min(area.max, box.max)};
  Span span;
  span.gradient = gradient;
  for (int row = shared.min.y; row < shared.max.y; ++row) {
    const int begin = Trim(row, shared, span);
    if (span.length <= 0) continue;
    span.target = target.Row(row) + begin;
    span.room = target.width - begin;

    const double x = begin + 0.5, y = row + 0.5;
    // Values are worked out in double at the centre of the span's first pixel and only then
    // narrowed, which keeps the error small far from the origin.
    const auto ramp = [&](const Plane& plane, double offset = 0) {
      return Ramp{static_cast<float>(plane.At(x, y) + offset), static_cast<float>(plane.perX)};
    };
    for (int i = 0; i < 4; ++i) {
      span.tint[i] = ramp(tint[i]);
      // Adding the blur turns distances from -0.5 to 0.5 into cover from 0 to 1. Hard edges are a
      // constant 1, since `Trim` has already cut the span at them.
      span.edges[i] = edges[i].blur > 0 ? ramp(edges[i].inside, edges[i].blur) : Ramp{1, 0};
    }
    if (picture) {
      // In perspective, one level serves the whole row, chosen at the middle of the span.
      span.image = level ? level : &picture->Level(Shrink(x + span.length / 2.0, y));
      const glm::vec2 texels(span.image->View().width, span.image->View().height);
      const glm::vec2 start = window.min * texels, length = window.Size() * texels;
      span.x = {ramp(u), start.x, length.x, repeatX};
      span.y = {ramp(v), start.y, length.y, repeatY};
      span.divisor = ramp(divisor);
    }
    PaintSpan(span);
  }
}

}  // namespace Backend
