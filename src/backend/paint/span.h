#pragma once

#include <array>
#include <cstdint>

#include "backend/paint/image.h"

namespace Backend {

// A value that changes evenly along a span.
struct Ramp {
  float start = 0;
  float step = 0;
};

// Where along one axis of an image a span reads, in texels.
struct TexelAxis {
  Ramp at;  // 0 to 1 across the window, once divided by the span's `divisor`.
  float windowStart = 0;
  float windowLength = 0;
  bool repeat = false;
};

// One row of one shape, ready to paint.
struct Span {
  uint32_t* target = nullptr;
  int length = 0;
  int room = 0;  // Pixels to the end of the row, which may be read and written back as they were.

  const Image* image = nullptr;  // Plain colour without one.
  TexelAxis x, y;
  Ramp divisor{1, 0};

  std::array<Ramp, 4> tint;  // Premultiplied red, green, blue and alpha, 0 to 1. No alpha means additive.
  bool gradient = false;

  std::array<Ramp, 4> edges;  // How much of a pixel lies inside each edge; opposite edges are two apart.
  int solidBegin = 0;         // The pixels between these lie inside every edge.
  int solidEnd = 0;
};

void PaintSpan(const Span& span);

}  // namespace Backend
