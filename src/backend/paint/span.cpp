// The painter's inner loop. It works on eight pixels at a time, in the compiler's portable vector types.

#include "backend/paint/span.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Backend {
namespace {

constexpr int LANES = 8;
using Floats [[gnu::vector_size(32)]] = float;
using Ints [[gnu::vector_size(32)]] = int32_t;
using Words [[gnu::vector_size(32)]] = uint16_t;
using Longs [[gnu::vector_size(32)]] = uint64_t;

constexpr Floats LANE_NUMBERS{0, 1, 2, 3, 4, 5, 6, 7};
constexpr uint16_t ONE = 256;  // Weights are fixed point.

// Eight pixels with 16 bits for each channel.
struct Wide {
  Words blueRed;
  Words greenAlpha;
};

[[gnu::always_inline]] inline Wide Widen(Ints pixels) { return {Words(pixels) & 0xff, Words(pixels) >> 8}; }
[[gnu::always_inline]] inline Ints Whole(Floats values) { return __builtin_convertvector(values, Ints); }
[[gnu::always_inline]] inline Words Pair(Ints low, Ints high) { return Words(low | high << 16); }
[[gnu::always_inline]] inline Floats At(Ramp ramp, Floats x) { return ramp.start + ramp.step * x; }

// Not-a-number comes out as `low`, so that it can never index an image.
[[gnu::always_inline]] inline Floats Clamp(Floats values, float low, float high) {
  values = values > low ? values : low;
  return values < high ? values : high;
}

[[gnu::always_inline]] inline Ints Load(const uint32_t* pixels) {
  Ints loaded;
  std::memcpy(&loaded, pixels, sizeof loaded);
  return loaded;
}

[[gnu::always_inline]] inline bool AllClear(Ints pixels) {
  const auto pairs = Longs(pixels);
  return (pairs[0] | pairs[1] | pairs[2] | pairs[3]) == 0;
}

[[gnu::always_inline]] inline Wide Mix(Wide from, Wide to, Words weight) {
  const Words rest = ONE - weight;
  return {(from.blueRed * rest + to.blueRed * weight + ONE / 2) >> 8,
          (from.greenAlpha * rest + to.greenAlpha * weight + ONE / 2) >> 8};
}

[[gnu::always_inline]] inline Wide Multiply(Wide pixels, Wide weights) {
  return {(pixels.blueRed * weights.blueRed + ONE / 2) >> 8,
          (pixels.greenAlpha * weights.greenAlpha + ONE / 2) >> 8};
}

[[gnu::always_inline]] inline Ints Over(Wide source, Ints target) {
  const Ints alpha = Ints(source.greenAlpha) >> 16;
  const Ints kept = ONE - alpha - (alpha >> 7);
  const Wide under = Multiply(Widen(target), {Pair(kept, kept), Pair(kept, kept)});
  const Words blueRed = source.blueRed + under.blueRed;
  const Words greenAlpha = source.greenAlpha + under.greenAlpha;
  const Words full = Words{} + 0xff;
  return Ints((blueRed < full ? blueRed : full) | (greenAlpha < full ? greenAlpha : full) << 8);
}

// Turns positions across a window into fixed-point texel positions that are safe to read.
class Addresser {
 public:
  [[gnu::always_inline]] Addresser(const TexelAxis& axis, int texels)
      : axis(axis), size(static_cast<float>(texels)), origin(axis.windowStart - 0.5f) {
    const float last = axis.repeat ? size - 1.f / ONE : std::min(origin + axis.windowLength - 0.5f, size - 1);
    high = std::max(last, 0.f);
    low = axis.repeat ? 0 : std::clamp(axis.windowStart, 0.f, high);
  }

  [[gnu::always_inline]] Ints operator()(Floats across) const {
    if (axis.repeat) {
      across -= __builtin_convertvector(Whole(across), Floats);
      across = across < 0 ? across + 1 : across;
    }
    Floats texel = origin + across * axis.windowLength;
    if (axis.repeat) texel = texel < 0 ? texel + size : texel;
    return Whole(Clamp(texel, low, high) * ONE + 0.25f);
  }

 private:
  TexelAxis axis;
  float size, origin, low, high;
};

// Eight texels, and the one to the right of each.
struct Neighbours {
  Ints left, right;
};

[[gnu::always_inline]] inline uint64_t LoadPair(const uint32_t* pixels) {
  uint64_t pair;
  std::memcpy(&pair, pixels, sizeof pair);
  return pair;
}

[[gnu::always_inline]] inline Neighbours Gather(const uint32_t* row, Ints at) {
  const auto a =
      Ints(Longs{LoadPair(row + at[0]), LoadPair(row + at[1]), LoadPair(row + at[4]), LoadPair(row + at[5])});
  const auto b =
      Ints(Longs{LoadPair(row + at[2]), LoadPair(row + at[3]), LoadPair(row + at[6]), LoadPair(row + at[7])});
  return {__builtin_shufflevector(a, b, 0, 2, 8, 10, 4, 6, 12, 14),
          __builtin_shufflevector(a, b, 1, 3, 9, 11, 5, 7, 13, 15)};
}

// Reads a span's image with bilinear filtering. `LEVEL` spans keep to one row of it and have no perspective.
template <bool LEVEL>
class Sampler {
 public:
  [[gnu::always_inline]] explicit Sampler(const Span& span)
      : image(span.image->View()),
        u(span.x.at),
        v(span.y.at),
        divisor(span.divisor),
        columns(span.x, image.width),
        rows(span.y, image.height),
        firstY(rows(Floats{} + v.start)),
        texelToAPixel(LEVEL && std::abs(u.step * span.x.windowLength - 1) < 0.01f) {}

  int FirstRow() const { return firstY[0] >> 8; }

  // False when all eight are clear.
  [[gnu::always_inline]] bool Read(Floats x, Wide& colors) const {
    Ints fixedX, fixedY, at;
    const uint32_t* row = image.pixels;
    if constexpr (LEVEL) {
      fixedX = columns(At(u, x));
      fixedY = firstY;
      row = image.Row(FirstRow());
      at = fixedX >> 8;
    } else {
      const Floats depth = 1 / At(divisor, x);
      fixedX = columns(At(u, x) * depth);
      fixedY = rows(At(v, x) * depth);
      at = (fixedY >> 8) * image.stride + (fixedX >> 8);
    }

    Neighbours above, below;
    if (texelToAPixel && at[LANES - 1] - at[0] == LANES - 1) {
      row += at[0];
      above = {Load(row), Load(row + 1)};
      below = {Load(row + image.stride), Load(row + image.stride + 1)};
    } else {
      above = Gather(row, at);
      below = Gather(row + image.stride, at);
    }
    if (AllClear(above.left | above.right | below.left | below.right)) return false;

    const Words right = Pair(fixedX & 0xff, fixedX & 0xff);
    colors = Mix(Mix(Widen(above.left), Widen(above.right), right),
                 Mix(Widen(below.left), Widen(below.right), right), Pair(fixedY & 0xff, fixedY & 0xff));
    return true;
  }

 private:
  Pixels image;
  Ramp u, v, divisor;
  Addresser columns, rows;
  Ints firstY;
  bool texelToAPixel;
};

struct PlainColor {
  [[gnu::always_inline]] bool Read(Floats, Wide& colors) const {
    colors = Widen(Ints{} - 1);
    return true;
  }
};

// Adding opposite edges, rather than multiplying them, gives a line thinner than a pixel its true weight.
[[gnu::always_inline]] inline Floats Coverage(const Span& span, Floats x) {
  const Floats a = Clamp(At(span.edges[0], x), 0, 1) + Clamp(At(span.edges[2], x), 0, 1);
  const Floats b = Clamp(At(span.edges[1], x), 0, 1) + Clamp(At(span.edges[3], x), 0, 1);
  return Clamp(a - 1, 0, 1) * Clamp(b - 1, 0, 1);
}

[[gnu::always_inline]] inline Wide Tint(const Span& span, Floats x, Floats coverage) {
  Ints channels[4];
  for (int i = 0; i < 4; ++i) channels[i] = Whole(Clamp(At(span.tint[i], x), 0, 1) * coverage * ONE + 0.5f);
  return {Pair(channels[2], channels[0]), Pair(channels[1], channels[3])};
}

[[gnu::always_inline]] inline void Paint(const Span& span, const auto& source) {
  const Floats whole = Floats{} + 1;
  const Wide evenTint = Tint(span, Floats{}, whole);
  uint32_t* const target = span.target;
  const int length = span.length;
  const int evenBegin = span.solidBegin;
  const int evenEnd = span.gradient ? 0 : span.solidEnd;

  Floats x = LANE_NUMBERS;
  for (int first = 0; first < length; first += LANES, x += LANES) {
    Wide colors;
    if (!source.Read(x, colors)) continue;
    const bool even = first >= evenBegin && first + LANES <= evenEnd;
    colors = Multiply(colors, even ? evenTint : Tint(span, x, Coverage(span, x)));

    if (first + LANES <= length) {
      const Ints painted = Over(colors, Load(target + first));
      std::memcpy(target + first, &painted, sizeof painted);
    } else {
      uint32_t tail[LANES] = {};
      std::copy(target + first, target + length, tail);
      const Ints painted = Over(colors, Load(tail));
      std::memcpy(tail, &painted, sizeof painted);
      std::copy_n(tail, length - first, target + first);
    }
  }
}

}  // namespace

#ifdef __x86_64__
[[gnu::target_clones("avx2", "default")]]
#endif
void PaintSpan(const Span& span) {
  if (!span.image) {
    Paint(span, PlainColor{});
  } else if (span.y.at.step == 0 && span.divisor.step == 0 && span.divisor.start == 1) {
    const Sampler<true> sampler(span);
    const int row = sampler.FirstRow();
    if (!span.image->IsRowClear(row) || !span.image->IsRowClear(row + 1)) Paint(span, sampler);
  } else {
    Paint(span, Sampler<false>(span));
  }
}

}  // namespace Backend
