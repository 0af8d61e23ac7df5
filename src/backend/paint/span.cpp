// The painter's inner loop. It works on eight pixels at a time, in the compiler's portable vector types.

#include "backend/paint/span.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Backend {
namespace {

constexpr int LANES = 8;
// Pixels whose texels are found before any is read, so that the reads need not wait.
constexpr int BATCH = 64;
using Floats [[gnu::vector_size(32)]] = float;
using Ints [[gnu::vector_size(32)]] = int32_t;
using Words [[gnu::vector_size(32)]] = uint16_t;
using Longs [[gnu::vector_size(32)]] = uint64_t;

constexpr Floats LANE_NUMBERS{0, 1, 2, 3, 4, 5, 6, 7};
// The largest product with its rounding, 255 * 256 + 128 = 65408, still fits in 16 bits.
constexpr uint16_t ONE = 256;  // Weights are fixed point.

// Eight pixels with 16 bits for each channel.
struct Wide {
  Words blueRed;
  Words greenAlpha;
};

// The pixel 0x80402010 splits into blue 0x10 and red 0x40, and green 0x20 and alpha 0x80, the
// first of each pair in the lower 16 bits.
[[gnu::always_inline]] inline Wide Widen(Ints pixels) { return {Words(pixels) & 0xff, Words(pixels) >> 8}; }
// Truncates towards zero, so callers that want rounding add to the value first.
[[gnu::always_inline]] inline Ints Whole(Floats values) { return __builtin_convertvector(values, Ints); }
// `low` must fit in 16 bits without a sign, or it would spill into `high`.
[[gnu::always_inline]] inline Words Pair(Ints low, Ints high) { return Words(low | high << 16); }
[[gnu::always_inline]] inline Floats At(Ramp ramp, Floats x) { return ramp.start + ramp.step * x; }

// Not-a-number comes out as `low`, so that it can never index an image.
[[gnu::always_inline]] inline Floats Clamp(Floats values, float low, float high) {
  values = values > low ? values : low;
  return values < high ? values : high;
}

// Copying allows any pixel address, where reading through a vector pointer would need one aligned
// to 32 bytes.
[[gnu::always_inline]] inline Ints Load(const uint32_t* pixels) {
  Ints loaded;
  std::memcpy(&loaded, pixels, sizeof loaded);
  return loaded;
}

[[gnu::always_inline]] inline void Store(uint32_t* target, Ints pixels) {
  std::memcpy(target, &pixels, sizeof pixels);
}

// Weights run from 0 to 256 and the two sum to 256, so nothing overflows. From 100 to 200 at
// weight 64: (100 * 192 + 200 * 64 + 128) >> 8 = 125.
[[gnu::always_inline]] inline Wide Mix(Wide from, Wide to, Words weight) {
  const Words rest = ONE - weight;
  return {(from.blueRed * rest + to.blueRed * weight + ONE / 2) >> 8,
          (from.greenAlpha * rest + to.greenAlpha * weight + ONE / 2) >> 8};
}

[[gnu::always_inline]] inline Wide Multiply(Wide pixels, Wide weights) {
  return {(pixels.blueRed * weights.blueRed + ONE / 2) >> 8,
          (pixels.greenAlpha * weights.greenAlpha + ONE / 2) >> 8};
}

// Expects premultiplied colour. The shifted term stretches alpha to 256, so that 255 keeps none of
// the target and 0 keeps all of it: 256 - 255 - 1 = 0. Colour with no alpha is therefore added,
// and the sums are capped at 255 so that they do not run into the next channel.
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
  // Half a texel is taken off because texel centres lie at halves: in a window from 10 with length
  // 20, the middle is 9.5 + 10 = 19.5, evenly between texels 19 and 20.
  [[gnu::always_inline]] Addresser(const TexelAxis& axis, int texels)
      : axis(axis), size(static_cast<float>(texels)), origin(axis.windowStart - 0.5f) {
    // That window clamps to 10 up to 29, its outermost texel centres, so nothing outside it is
    // blended in. A repeating axis may go on to 1/256 short of the size, past the centre of the
    // last texel.
    const float last = axis.repeat ? size - 1.f / ONE : std::min(origin + axis.windowLength - 0.5f, size - 1);
    // Keeps `high` from falling below zero, as `std::clamp` needs bounds in order.
    high = std::max(last, 0.f);
    low = axis.repeat ? 0 : std::clamp(axis.windowStart, 0.f, high);
  }

  [[gnu::always_inline]] Ints operator()(Floats across) const {
    if (axis.repeat) {
      // Leaves the fraction of a turn: 2.25 becomes 0.25, and -0.25 becomes 0.75 after the next
      // line.
      across -= __builtin_convertvector(Whole(across), Floats);
      across = across < 0 ? across + 1 : across;
    }
    Floats texel = origin + across * axis.windowLength;
    // The half texel taken off can lead below zero; in an image of 64 texels, -0.5 becomes 63.5.
    if (axis.repeat) texel = texel < 0 ? texel + size : texel;
    // The quarter absorbs float error before truncation: texel 12.5 that comes out as 3199.9 still
    // gives 3200. It is too small to push the highest position up to the next step.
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

// One read fetches a texel and its right neighbour, so eight positions take eight reads for both.
[[gnu::always_inline]] inline uint64_t LoadPair(const uint32_t* pixels) {
  uint64_t pair;
  std::memcpy(&pair, pixels, sizeof pair);
  return pair;
}

// The pairs are loaded in the order 0, 1, 4, 5 and 2, 3, 6, 7 so that each half of a result comes
// from the same halves of `a` and `b`. Even elements are the left texels: 0, 2, 8, 10 picks those
// of pixels 0 to 3, and the odd ones are their right neighbours.
[[gnu::always_inline]] inline Neighbours Gather(const uint32_t* pixels, const uint32_t* at) {
  const auto a = Ints(Longs{LoadPair(pixels + at[0]), LoadPair(pixels + at[1]), LoadPair(pixels + at[4]),
                            LoadPair(pixels + at[5])});
  const auto b = Ints(Longs{LoadPair(pixels + at[2]), LoadPair(pixels + at[3]), LoadPair(pixels + at[6]),
                            LoadPair(pixels + at[7])});
  return {Ints(__builtin_shufflevector(Floats(a), Floats(b), 0, 2, 8, 10, 4, 6, 12, 14)),
          Ints(__builtin_shufflevector(Floats(a), Floats(b), 1, 3, 9, 11, 5, 7, 13, 15))};
}

[[gnu::always_inline]] inline Words Fraction(Ints fixed) { return Pair(fixed & 0xff, fixed & 0xff); }

[[gnu::always_inline]] inline Wide Bilinear(Neighbours above, Neighbours below, Words right, Words down) {
  return Mix(Mix(Widen(above.left), Widen(above.right), right),
             Mix(Widen(below.left), Widen(below.right), right), down);
}

// The three sources of colour. `Read` gives the eight pixels that start `offset` into the batch.

struct PlainColor {
  // All bits set is opaque white, so the tint alone decides the colour.
  [[gnu::always_inline]] Wide Read(int) const { return Widen(Ints{} - 1); }
};

// Texels that lie side by side, one to a pixel, as those of backdrops and lettering do.
struct TexelRun {
  [[gnu::always_inline]] Wide Read(int offset) const {
    const uint32_t *above = first + offset, *below = above + stride;
    return Bilinear({Load(above), Load(above + 1)}, {Load(below), Load(below + 1)}, right, down);
  }

  const uint32_t* first;
  int stride;
  // One weight across and one down serve the whole run, since each pixel lies a whole texel after
  // the one before.
  Words right, down;
};

// `at` holds indices of upper left texels from the start of the image; counting the same indices
// from `Row(1)` reaches the texels below. `offset` must be a multiple of `LANES`.
struct ScatteredTexels {
  [[gnu::always_inline]] Wide Read(int offset) const {
    return Bilinear(Gather(image.pixels, at + offset), Gather(image.Row(1), at + offset),
                    right[offset / LANES], down[offset / LANES]);
  }

  Pixels image;
  uint32_t at[BATCH];
  Words right[BATCH / LANES], down[BATCH / LANES];
};

// Adding opposite edges, rather than multiplying them, gives a line thinner than a pixel its true weight.
[[gnu::always_inline]] inline Floats Coverage(const Span& span, Floats x) {
  const Floats a = Clamp(At(span.edges[0], x), 0, 1) + Clamp(At(span.edges[2], x), 0, 1);
  const Floats b = Clamp(At(span.edges[1], x), 0, 1) + Clamp(At(span.edges[3], x), 0, 1);
  return Clamp(a - 1, 0, 1) * Clamp(b - 1, 0, 1);
}

// Gives weights from 0 to 256 in the channel order of `Wide`. Coverage scales alpha along with the
// colours, as premultiplied colour requires.
[[gnu::always_inline]] inline Wide Tint(const Span& span, Floats x, Floats coverage) {
  Ints channels[4];
  for (int i = 0; i < 4; ++i) channels[i] = Whole(Clamp(At(span.tint[i], x), 0, 1) * coverage * ONE + 0.5f);
  return {Pair(channels[2], channels[0]), Pair(channels[1], channels[3])};
}

// Tints colours and blends them into a span's pixels.
class Blender {
 public:
  // The tint at the start of the span stands for all of it, so `evenTint` and `white` may be used
  // only where there is no gradient.
  [[gnu::always_inline]] explicit Blender(const Span& span)
      : span(span),
        evenTint(Tint(span, Floats{}, Floats{} + 1)),
        white(std::ranges::all_of(span.tint, [](Ramp channel) { return channel.start == 1; })) {}

  [[gnu::always_inline]] void Paint(int begin, int end, const auto& source) const {
    uint32_t* const target = span.target;
    // With a gradient the even part ends at 0, which sends every group through the tint for each
    // pixel.
    const int evenBegin = span.solidBegin, evenEnd = span.gradient ? 0 : span.solidEnd;
    for (int first = begin; first < end; first += LANES) {
      Wide colors = source.Read(first - begin);
      // With solid pixels from 3 to 30, the groups at 8 and 16 take the quick way, while those at
      // 0 and 24 reach past an edge.
      if (first < evenBegin || first + LANES > evenEnd) {
        const Floats x = LANE_NUMBERS + static_cast<float>(first);
        // Lanes at or past `end` get no coverage, so blending writes their pixels back unchanged.
        colors = Multiply(colors, Tint(span, x, x < static_cast<float>(end) ? Coverage(span, x) : 0));
      } else if (!white) {
        colors = Multiply(colors, evenTint);
      }

      if (first + LANES <= span.room) {
        Store(target + first, Over(colors, Load(target + first)));
      } else {
        // Fewer than eight pixels are left in the row, so the group is blended in a local copy and
        // only those before `end` are written back.
        uint32_t tail[LANES] = {};
        std::copy(target + first, target + end, tail);
        Store(tail, Over(colors, Load(tail)));
        std::copy_n(tail, end - first, target + first);
      }
    }
  }

 private:
  const Span& span;
  Wide evenTint;
  bool white;
};

}  // namespace

#ifdef __x86_64__
// Builds the function for both kinds of processor and picks one at run time. The helpers are
// forced inline so that they are built for each kind too.
[[gnu::target_clones("avx2", "default")]]
#endif
void PaintSpan(const Span& span) {
  const Blender blender(span);
  if (!span.image) return blender.Paint(0, span.length, PlainColor{});

  ScatteredTexels scattered;
  const Pixels image = scattered.image = span.image->View();
  const Addresser columns(span.x, image.width), rows(span.y, image.height);
  const bool flat = span.divisor.step == 0 && span.divisor.start == 1;
  // The step times the window's length is how many texels one pixel advances.
  const bool texelToAPixel =
      flat && span.y.at.step == 0 && std::abs(span.x.at.step * span.x.windowLength - 1) < 0.002f;

  for (int begin = 0; begin < span.length; begin += BATCH) {
    const int end = std::min(begin + BATCH, span.length);
    if (texelToAPixel) {
      // The two ends vouch for the pixels between them: in a full batch they must lie 63 * 256 =
      // 16128 apart, to within 32, an eighth of a texel. Clamping or wrapping breaks that, and the
      // batch is then gathered texel by texel.
      const int last = end - begin - 1;
      const Ints ends =
          columns(At(span.x.at, Floats{0, static_cast<float>(last)} + static_cast<float>(begin)));
      const Ints y = rows(Floats{} + span.y.at.start);
      // Otherwise the batch meets an edge of the window.
      if (std::abs(ends[1] - ends[0] - last * ONE) < ONE / 8) {
        const uint32_t* first = image.Row(y[0] / ONE) + ends[0] / ONE;
        blender.Paint(begin, end, TexelRun{first, image.stride, Fraction(Ints{} + ends[0]), Fraction(y)});
        continue;
      }
    }
    for (int offset = 0; offset < end - begin; offset += LANES) {
      const Floats x = LANE_NUMBERS + static_cast<float>(begin + offset);
      // One reciprocal serves both axes, whose ramps are linear only before the division.
      const Floats depth = flat ? Floats{} + 1 : 1 / At(span.divisor, x);
      const Ints fixedX = columns(At(span.x.at, x) * depth), fixedY = rows(At(span.y.at, x) * depth);
      // A last group may reach beyond the span, but its positions are clamped like the rest, so
      // its reads need no special case.
      Store(scattered.at + offset, (fixedY >> 8) * image.stride + (fixedX >> 8));
      scattered.right[offset / LANES] = Fraction(fixedX);
      scattered.down[offset / LANES] = Fraction(fixedY);
    }
    blender.Paint(begin, end, scattered);
  }
}

}  // namespace Backend
