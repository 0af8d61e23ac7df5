#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <glm/vec2.hpp>
#include <vector>

namespace Backend {

// Rows of 0xAARRGGBB pixels that belong to someone else.
template <class Pixel>
struct PixelRows {
  Pixel* pixels = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;

  Pixel* Row(int y) const { return pixels + static_cast<ptrdiff_t>(y) * stride; }
  PixelRows Piece(int x, int y, int pieceWidth, int pieceHeight) const {
    return {Row(y) + x, pieceWidth, pieceHeight, stride};
  }
};
using Surface = PixelRows<uint32_t>;
using Pixels = PixelRows<const uint32_t>;

enum class Cover { Clear, Mixed, Opaque };

// Averages the source down to the target's size, but writes only the target's rows from `top` to `bottom`, so
// that threads can share one picture.
void Reduce(Pixels source, const Surface& target, int top, int bottom);

// Premultiplied pixels laid out for sampling: the first column and row are repeated after the last, so that
// every texel has neighbours and tiles blend into each other.
class Image {
 public:
  // Averages the source down to the size given.
  Image(Pixels source, int width, int height);

  Pixels View() const { return {pixels.data(), width, height, width + 1}; }
  // Of the texels from `low` to `high`, both included. It answers at once, and may say Mixed when in doubt.
  Cover CoverOf(glm::ivec2 low, glm::ivec2 high) const;
  size_t Bytes() const { return pixels.size() * sizeof(uint32_t); }

 private:
  void TallyCells();

  int width;
  int height;
  std::vector<uint32_t> pixels;
  int talliesPerRow;
  // Of the cells above and to the left: those with ink, and those with gaps.
  std::vector<glm::ivec2> tallies;
};

// An image with smaller copies of it, each 1/sqrt(2) of the one before, made when first needed.
class Mipmap {
 public:
  explicit Mipmap(Pixels source) : Mipmap(source, source.width, source.height) {}
  Mipmap(Pixels source, int width, int height) { levels.emplace_back(source, width, height); }
  // Pictures run to megabytes: a copy would be a mistake, and containers that cannot prove a move safe copy.
  Mipmap(const Mipmap&) = delete;
  Mipmap(Mipmap&&) = default;
  Mipmap& operator=(const Mipmap&) = delete;
  Mipmap& operator=(Mipmap&&) = default;

  const Image& Finest() const { return levels.front(); }

  // `shrink` is how many texels of the finest level fall on one pixel.
  void Prepare(float shrink);
  const Image& Level(float shrink) const;
  size_t Bytes() const;

 private:
  std::deque<Image> levels;
};

}  // namespace Backend
