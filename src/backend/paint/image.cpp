/*
 * Keeps pictures at several sizes and tells quickly whether a part of one is clear or opaque. An
 * Image copies its source, or has Reduce average it to another size, then tallies its cells for
 * CoverOf to answer from. Mipmap holds a row of such images, each about 0.7 times as large as the
 * one before; Prepare makes the levels that Level picks from.
 */
#include "backend/paint/image.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <span>

namespace Backend {
namespace {

// A level is used while 1.3 to 1.84 of its texels fall on a pixel: fewer looks soft, more begins to sparkle.
constexpr float LEAST_TEXELS_PER_PIXEL = 1.3f;
constexpr float MOST_LEVELS = 24;
constexpr int CELL = 8;      // Texels.
constexpr int OVERRUN = 16;  // Texels are read eight at a time, also at the very end.

using Channels [[gnu::vector_size(16)]] = float;
using WholeChannels [[gnu::vector_size(16)]] = int32_t;

size_t LevelFor(float shrink) {
  // Written so that NaN also gives level 0.
  if (!(shrink > LEAST_TEXELS_PER_PIXEL)) return 0;
  // A shrink of 4 gives 2 * log2(4 / 1.3) = 3.24, so level 3, whose scale of 0.354 leaves 1.41
  // texels to a pixel.
  return static_cast<size_t>(std::min(2 * std::log2(shrink / LEAST_TEXELS_PER_PIXEL), MOST_LEVELS));
}

// Calls `add(index, share)` for each of `from` cells under cell `cell` of `to`.
void ForEachCovered(int cell, int from, int to, auto add) {
  // Five cells onto two make a step of 2.5, and cell 0 takes shares of 0.4, 0.4 and 0.2. The
  // shares add up to 1, so brightness is kept.
  const double step = static_cast<double>(from) / to;
  const double start = cell * step;
  const double end = start + step;
  for (int i = static_cast<int>(start); i < end && i < from; ++i) {
    add(i, static_cast<float>((std::min<double>(i + 1, end) - std::max<double>(i, start)) / step));
  }
}

}  // namespace

void Reduce(Pixels source, const Surface& target, int top, int bottom) {
  struct Tap {
    int from, to;
    float share;
  };
  // The columns mix alike in every row, so their shares are worked out once.
  std::vector<Tap> taps;
  for (int x = 0; x < target.width; ++x) {
    ForEachCovered(x, source.width, target.width, [&](int i, float share) { taps.push_back({i, x, share}); });
  }

  std::vector<float> mixed(source.width * 4);
  std::vector<Channels> sums(target.width);
  for (int y = top; y < bottom; ++y) {
    std::ranges::fill(mixed, 0.f);
    ForEachCovered(y, source.height, target.height, [&](int row, float share) {
      const auto* bytes = reinterpret_cast<const uint8_t*>(source.Row(row));
      float* __restrict into = mixed.data();
      for (int i = 0, count = source.width * 4; i < count; ++i) into[i] += bytes[i] * share;
    });
    // The half makes the later truncation round to the nearest integer.
    std::ranges::fill(sums, Channels{} + 0.5f);
    for (const Tap& tap : taps) {
      Channels texel;
      std::memcpy(&texel, &mixed[tap.from * 4], sizeof texel);
      sums[tap.to] += texel * tap.share;
    }
    for (int x = 0; x < target.width; ++x) {
      const auto whole = __builtin_convertvector(sums[x], WholeChannels);
      // The top byte is shifted unsigned, as 255 << 24 does not fit an int.
      target.Row(y)[x] = whole[0] | whole[1] << 8 | whole[2] << 16 | static_cast<uint32_t>(whole[3]) << 24;
    }
  }
}

Image::Image(Pixels source, int width, int height)
    : width(width),
      height(height),
      pixels(static_cast<size_t>(width + 1) * (height + 1) + OVERRUN),
      talliesPerRow((width - 1) / CELL + 2) {
  const Surface own{pixels.data(), width, height, width + 1};
  if (width == source.width && height == source.height) {
    for (int y = 0; y < height; ++y) std::copy_n(source.Row(y), width, own.Row(y));
  } else {
    Reduce(source, own, 0, height);
  }
  // The extra row and column repeat the first ones, so a read one texel past the edge wraps round.
  // The row goes first, so that the loop below also fills the corner.
  std::copy_n(own.Row(0), width, own.Row(height));
  for (int y = 0; y <= height; ++y) own.Row(y)[width] = own.Row(y)[0];
  TallyCells();
}

// Builds running totals: an entry counts the cells above and to the left of it, in x those with a
// pixel that is not zero, in y those with a top byte below 0xff. The first row and column are
// zeros, which spares CoverOf an edge case.
void Image::TallyCells() {
  tallies.resize(talliesPerRow);
  std::vector<uint32_t> anyBits, allBits;
  for (int top = 0; top < height; top += CELL) {
    anyBits.assign(width, 0);
    allBits.assign(width, ~0u);
    for (int y = top; y < std::min(top + CELL, height); ++y) {
      std::transform(anyBits.begin(), anyBits.end(), View().Row(y), anyBits.begin(), std::bit_or());
      std::transform(allBits.begin(), allBits.end(), View().Row(y), allBits.begin(), std::bit_and());
    }
    glm::ivec2 inRow = tallies.emplace_back(0);
    for (int left = 0; left < width; left += CELL) {
      const int count = std::min(CELL, width - left);
      inRow.x +=
          std::ranges::any_of(std::span(&anyBits[left], count), [](uint32_t bits) { return bits != 0; });
      inRow.y += std::ranges::any_of(std::span(&allBits[left], count),
                                     [](uint32_t bits) { return bits >> 24 != 0xff; });
      // Adds this row's count so far to the entry one row up.
      tallies.push_back(tallies[tallies.size() - talliesPerRow] + inRow);
    }
  }
}

// Both corners are inclusive, and whole cells are judged: at width 20, texels 5 to 12 ask about
// cells 0 and 1. So a clear area can come back as Mixed.
Cover Image::CoverOf(glm::ivec2 low, glm::ivec2 high) const {
  const auto cell = [](int texel, int texels) { return std::clamp(texel, 0, texels - 1) / CELL; };
  const int left = cell(low.x, width), right = cell(high.x, width) + 1;
  const glm::ivec2* above = &tallies[cell(low.y, height) * talliesPerRow];
  const glm::ivec2* below = &tallies[(cell(high.y, height) + 1) * talliesPerRow];
  // Takes off the cells to the left and above, then puts back those taken off twice.
  const glm::ivec2 inside = below[right] - below[left] - above[right] + above[left];
  return inside.x == 0 ? Cover::Clear : inside.y == 0 ? Cover::Opaque : Cover::Mixed;
}

void Mipmap::Prepare(float shrink) {
  const Pixels finest = Finest().View();
  while (levels.size() <= LevelFor(shrink)) {
    // A finest level of 100 by 60 is followed by 71 by 42, then 50 by 30.
    const float scale = std::exp2(-0.5f * static_cast<float>(levels.size()));
    const auto scaled = [&](int length) {
      return std::max(1, static_cast<int>(std::lround(length * scale)));
    };
    // Halving the level before last blurs less than two small steps would.
    const Pixels source = levels[std::max<size_t>(levels.size(), 2) - 2].View();
    levels.emplace_back(source, scaled(finest.width), scaled(finest.height));
  }
}

const Image& Mipmap::Level(float shrink) const {
  // Falls back on the smallest level made so far if Prepare has not gone far enough.
  return levels[std::min(LevelFor(shrink), levels.size() - 1)];
}

size_t Mipmap::Bytes() const {
  size_t total = 0;
  for (const Image& level : levels) total += level.Bytes();
  return total;
}

}  // namespace Backend
