#pragma once

#include <array>
#include <optional>

#include "backend/paint/image.h"
#include "backend/paint/span.h"
#include "engine/render/draw_list.h"

namespace Backend {

// From `min` up to, but not including, `max`.
struct PixelBox {
  glm::ivec2 min, max;
};

// A quad worked out as far as it can be before its rows are painted. Painting is safe from any thread.
class Shape {
 public:
  // Nothing when no pixel of it would show.
  static std::optional<Shape> From(const Engine::Quad& quad, glm::ivec2 pictureSize);

  // The most pixels that the whole width of its picture covers, anywhere on the shape.
  float PixelsAcrossPicture() const;
  // The picture must outlive the shape.
  void Show(Mipmap& picture);

  const PixelBox& Box() const { return box; }
  // What it does to those pixels. It may say Mixed when in doubt.
  Cover CoverOf(const PixelBox& area) const;
  void Paint(const Surface& target, const PixelBox& area) const;

 private:
  // A value that changes evenly over the screen.
  struct Plane {
    double perX = 0, perY = 0, atOrigin = 0;
    double At(double x, double y) const { return perX * x + perY * y + atOrigin; }
    // The least and the most at the centres of those pixels.
    std::pair<double, double> Over(const PixelBox& area) const;
  };
  struct Edge {
    Plane inside{0, 0, 1};  // Distance in pixels.
    double blur = 0;        // How far smoothing reaches to each side.
  };

  bool FitPlanes(const Engine::Quad& quad);
  void FitEdges(const Engine::Quad& quad);
  glm::vec2 UvPerPixel(double x, double y) const;
  float Shrink(double x, double y) const;
  Cover PictureCover(const PixelBox& area) const;
  // Where in `area` the span of that row begins; it is given its length and its solid stretch.
  int Trim(int row, const PixelBox& area, Span& span) const;

  PixelBox box;
  std::array<Edge, 4> edges;
  std::array<Plane, 4> tint;
  Plane u, v, divisor{0, 0, 1};
  bool gradient = false;
  bool opaqueTint = false;
  bool perspective = false;

  Engine::Rect window{};
  bool repeatX = false, repeatY = false;
  const Mipmap* picture = nullptr;
  const Image* level = nullptr;  // In perspective each row picks its own.
};

}  // namespace Backend
