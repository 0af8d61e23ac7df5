#pragma once

#include <span>

#include "backend/paint/shape.h"

namespace Backend {

// Few enough to stay in the processor's cache while everything in them is painted.
inline constexpr int BAND_ROWS = 8;

// Paints one band of a picture, leaving out wherever a shape is clear or hidden behind a later one.
void PaintBand(std::span<const Shape> shapes, uint32_t background, const Surface& target, int firstRow);

}  // namespace Backend
