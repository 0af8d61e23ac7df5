/*
 * Paints a band in two passes. The first walks the shapes from front to back and notes the tiles
 * in which each may be seen; the second fills the tiles not found to be hidden by an opaque shape,
 * then paints the noted shapes from back to front.
 */
#include "backend/paint/band.h"

#include <algorithm>
#include <bit>
#include <ranges>
#include <vector>

namespace Backend {
namespace {

// A band is cut into tiles, and a set of tiles is a bit for each, from the left.
using Tiles = uint64_t;
// Tile numbers end at 63 at most, so no shift in Between reaches 64, where it would be undefined.
constexpr int MOST_TILES = 63;
constexpr int TILE_WIDTH_STEP = 32;
constexpr int FEWEST_TILES_WORTH_ASKING = 4;

// Between(2, 5) is 32 - 4 = 28, which is bits 2, 3 and 4.
Tiles Between(int first, int end) { return (Tiles{1} << end) - (Tiles{1} << first); }

void ForEachRun(Tiles tiles, auto action) {
  while (tiles) {
    const int first = std::countr_zero(tiles);
    const int end = first + std::countr_one(tiles >> first);
    action(first, end);
    tiles &= ~Between(first, end);
  }
}

}  // namespace

void PaintBand(std::span<const Shape> shapes, uint32_t background, const Surface& target, int firstRow) {
  const int endRow = std::min(firstRow + BAND_ROWS, target.height);
  // A width of 1920 gives 60 tiles of 32 pixels; 3840 gives 60 of 64.
  const int tileWidth = (target.width / (MOST_TILES * TILE_WIDTH_STEP) + 1) * TILE_WIDTH_STEP;
  const auto tilesUnder = [&](int left, int right) {
    return Between(left / tileWidth, (right - 1) / tileWidth + 1);
  };
  const auto boxOf = [&](int first, int end) {
    return PixelBox{{first * tileWidth, firstRow}, {std::min(end * tileWidth, target.width), endRow}};
  };

  std::vector<std::pair<const Shape*, Tiles>> frontToBack;
  Tiles uncovered = tilesUnder(0, target.width);
  for (const Shape& shape : shapes | std::views::reverse) {
    const PixelBox& box = shape.Box();
    if (box.max.y <= firstRow || box.min.y >= endRow) continue;
    // Taken before this shape's own tiles leave the uncovered set, so an opaque shape is still
    // painted where it hides others.
    Tiles shown = tilesUnder(box.min.x, box.max.x) & uncovered;
    // Narrower shapes are painted without asking, and so hide nothing.
    if (box.max.x - box.min.x >= FEWEST_TILES_WORTH_ASKING * tileWidth) {
      for (Tiles left = shown; left; left &= left - 1) {
        const int tile = std::countr_zero(left);
        const Cover cover = shape.CoverOf(boxOf(tile, tile + 1));
        if (cover == Cover::Clear) shown &= ~Between(tile, tile + 1);
        if (cover == Cover::Opaque) uncovered &= ~Between(tile, tile + 1);
      }
    }
    if (shown) frontToBack.emplace_back(&shape, shown);
  }

  ForEachRun(uncovered, [&](int first, int end) {
    const PixelBox box = boxOf(first, end);
    for (int row = firstRow; row < endRow; ++row)
      std::fill(target.Row(row) + box.min.x, target.Row(row) + box.max.x, background);
  });
  for (const auto& [shape, shown] : frontToBack | std::views::reverse) {
    ForEachRun(shown, [&, shape = shape](int first, int end) { shape->Paint(target, boxOf(first, end)); });
  }
}

}  // namespace Backend
