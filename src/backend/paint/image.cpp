#include "backend/paint/image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Backend {
namespace {

// A level is used while 1.3 to 1.84 of its texels fall on a pixel: fewer looks soft, more begins to sparkle.
constexpr float LEAST_TEXELS_PER_PIXEL = 1.3f;
constexpr float MOST_LEVELS = 24;

using Channels [[gnu::vector_size(16)]] = float;
using WholeChannels [[gnu::vector_size(16)]] = int32_t;

size_t LevelFor(float shrink) {
  if (!(shrink > LEAST_TEXELS_PER_PIXEL)) return 0;
  return static_cast<size_t>(std::min(2 * std::log2(shrink / LEAST_TEXELS_PER_PIXEL), MOST_LEVELS));
}

// Calls `add(index, share)` for each of `from` cells under cell `cell` of `to`.
void ForEachCovered(int cell, int from, int to, auto add) {
  const double step = static_cast<double>(from) / to;
  const double start = cell * step;
  const double end = start + step;
  for (int i = static_cast<int>(start); i < end && i < from; ++i) {
    add(i, static_cast<float>((std::min<double>(i + 1, end) - std::max<double>(i, start)) / step));
  }
}

void Average(Pixels source, Surface target) {
  struct Tap {
    int from, to;
    float share;
  };
  std::vector<Tap> taps;
  for (int x = 0; x < target.width; ++x) {
    ForEachCovered(x, source.width, target.width, [&](int i, float share) { taps.push_back({i, x, share}); });
  }

  std::vector<float> mixed(source.width * 4);
  std::vector<Channels> sums(target.width);
  for (int y = 0; y < target.height; ++y) {
    std::ranges::fill(mixed, 0.f);
    ForEachCovered(y, source.height, target.height, [&](int row, float share) {
      const auto* bytes = reinterpret_cast<const uint8_t*>(source.Row(row));
      float* __restrict into = mixed.data();
      for (int i = 0, count = source.width * 4; i < count; ++i) into[i] += bytes[i] * share;
    });
    std::ranges::fill(sums, Channels{} + 0.5f);
    for (const Tap& tap : taps) {
      Channels texel;
      std::memcpy(&texel, &mixed[tap.from * 4], sizeof texel);
      sums[tap.to] += texel * tap.share;
    }
    for (int x = 0; x < target.width; ++x) {
      const auto whole = __builtin_convertvector(sums[x], WholeChannels);
      target.Row(y)[x] = whole[0] | whole[1] << 8 | whole[2] << 16 | static_cast<uint32_t>(whole[3]) << 24;
    }
  }
}

}  // namespace

Image::Image(Pixels source, int width, int height)
    : width(width),
      height(height),
      pixels(static_cast<size_t>(width + 1) * (height + 1)),
      clearRows(height + 1) {
  const Surface own{pixels.data(), width, height, width + 1};
  if (width == source.width && height == source.height) {
    for (int y = 0; y < height; ++y) std::copy_n(source.Row(y), width, own.Row(y));
  } else {
    Average(source, own);
  }
  std::copy_n(own.Row(0), width, own.Row(height));
  for (int y = 0; y <= height; ++y) {
    own.Row(y)[width] = own.Row(y)[0];
    clearRows[y] = std::all_of(own.Row(y), own.Row(y) + width, [](uint32_t pixel) { return pixel == 0; });
  }
}

void Mipmap::Prepare(float shrink) {
  const Pixels finest = Finest().View();
  while (levels.size() <= LevelFor(shrink)) {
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
  return levels[std::min(LevelFor(shrink), levels.size() - 1)];
}

size_t Mipmap::Bytes() const {
  size_t total = 0;
  for (const Image& level : levels) total += level.Bytes();
  return total;
}

}  // namespace Backend
