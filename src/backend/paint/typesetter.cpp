/*
 * Lays out a run of text, inks each line that may be seen as a white mask, and emits it as quads
 * in the colours of the style. `Set` picks an ink size for each line and fetches its lettering
 * from a cache, which calls `Ink` when it has none. The layers then go out from back to front:
 * glow, shadow, outline, letters. `HoldsItsSize` compares the sizes of this picture with those of
 * the last, so `EndPicture` has to be called between pictures.
 */
#include "backend/paint/typesetter.h"

#include <algorithm>
#include <cmath>

#include "backend/paint/text_layout.h"

namespace Backend {
namespace {

using Engine::Color;
using Engine::Vec2;

// Lettering that turns, scrolls or grows is inked larger than it appears, in a few fixed sizes.
constexpr float OVERSAMPLING = 1.3f;
constexpr float SIZES_PER_DOUBLING = 3;
constexpr float SMALLEST_SIZE = 1;
constexpr float LARGEST_SIZE = 400;

constexpr int BLUR_PASSES = 3;  // Three box blurs are as round as a Gaussian.
constexpr int GLOW_PERCENT = 170;

// Blurs down the columns, and hands the result back turned so that the next call blurs the other way.
std::vector<uint8_t> BlurAndTranspose(std::vector<uint8_t> ink, int width, int height, int radius) {
  // Each pass averages 2 * radius + 1 rows, so a radius of 2 weighs each by 1/5. Rows outside the
  // mask count as no ink.
  const float share = 1.f / static_cast<float>(2 * radius + 1);
  std::vector<uint8_t> blurred(ink.size());
  for (int pass = 0; pass < BLUR_PASSES; ++pass) {
    std::vector<int> sums(width);
    const auto add = [&](int y, int sign) {
      if (y < 0 || y >= height) return;
      std::transform(sums.begin(), sums.end(), &ink[y * width], sums.begin(),
                     [sign](int sum, uint8_t value) { return sum + sign * value; });
    };
    // The sums start one row short of the first window: the loop below adds row `radius` before it
    // writes row 0.
    for (int y = 0; y < radius; ++y) add(y, 1);
    for (int y = 0; y < height; ++y) {
      add(y + radius, 1);
      std::ranges::transform(sums, &blurred[y * width],
                             [share](int sum) { return static_cast<uint8_t>(sum * share + 0.5f); });
      add(y - radius, -1);
    }
    ink.swap(blurred);
  }
  // The result is `height` wide and `width` high, which is why the second call in `Glow` passes
  // its sizes swapped.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) blurred[x * height + y] = ink[y * width + x];
  }
  return blurred;
}

Mask Glow(Mask mask, int radius) {
  mask.ink = BlurAndTranspose(std::move(mask.ink), mask.size.x, mask.size.y, radius);
  mask.ink = BlurAndTranspose(std::move(mask.ink), mask.size.y, mask.size.x, radius);
  // Makes up for the ink that blurring thins out: 100 becomes 170, and from 150 on the glow is
  // solid.
  for (uint8_t& ink : mask.ink) ink = static_cast<uint8_t>(std::min(ink * GLOW_PERCENT / 100, 255));
  return mask;
}

Mipmap White(const Mask& mask) {
  std::vector<uint32_t> pixels(mask.ink.size());
  // Copies the ink into all four channels, so 0x80 becomes 0x80808080: white already multiplied by
  // its alpha.
  std::ranges::transform(mask.ink, pixels.begin(), [](uint32_t ink) { return ink * 0x01010101; });
  return Mipmap({pixels.data(), mask.size.x, mask.size.y, mask.size.x});
}

// The third component is the depth that was divided by. Where it is not positive the position
// means nothing, so callers test it first.
glm::vec3 Project(const glm::mat3& toScreen, Vec2 point) {
  const glm::vec3 projected = toScreen * glm::vec3(point, 1);
  return {Vec2(projected) / projected.z, projected.z};
}

// Takes the slope of the projection at `point` along both axes of the plane and returns the
// larger, so that lettering is fine enough both ways. Behind the eye it returns 0, which makes
// `Set` skip the line.
float PixelsPerUnit(const glm::mat3& toScreen, Vec2 point) {
  const glm::vec3 at = Project(toScreen, point);
  if (at.z <= 0) return 0;
  const auto stretch = [&](int axis) {
    return glm::length(Vec2(toScreen[axis]) - Vec2(at) * toScreen[axis].z) / at.z;
  };
  return std::max(stretch(0), stretch(1));
}

// True when the matrix only moves and evenly scales, with y pointing up in the plane and down on
// the screen. The two scales must therefore cancel out: 50 and -50 pass, with a leeway of 0.005.
bool IsUpright(const glm::mat3& m) {
  return m[0].y == 0 && m[1].x == 0 && m[0].z == 0 && m[1].z == 0 && m[0].x > 0 &&
         std::abs(m[0].x + m[1].y) < 1e-4f * m[0].x;
}

// `topLeft` and `size` are in the run's plane. Nothing if some of it is behind the eye.
std::optional<Engine::Quad> Place(const Engine::TextRun& run, Vec2 topLeft, Vec2 size, Color color) {
  constexpr std::array<Vec2, 4> AROUND{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  Engine::Quad quad;
  quad.clip = run.clip;
  for (size_t i = 0; i < AROUND.size(); ++i) {
    const glm::vec3 at = Project(run.toScreen, topLeft + AROUND[i] * Vec2(size.x, -size.y));
    if (at.z <= 0) return {};
    quad.corners[i] = {Vec2(at), AROUND[i], color, at.z};
  }
  return quad;
}

bool MayShow(const Engine::TextRun& run, const TextLayout::Line& line, float fontSize) {
  const float margin = fontSize + run.style.outline + run.style.glow + glm::length(run.style.shadow);
  const auto quad = Place(run, line.start + Vec2(-margin, margin), Vec2(line.width, 0) + 2 * margin, {});
  if (!quad) return false;
  Vec2 low = quad->corners[0].position, high = low;
  for (const Engine::Corner& corner : quad->corners) {
    low = glm::min(low, corner.position);
    high = glm::max(high, corner.position);
  }
  return glm::all(glm::lessThan(low, run.clip.max)) && glm::all(glm::greaterThan(high, run.clip.min));
}

}  // namespace

void Typesetter::Set(const Engine::TextRun& run, const Emit& emit) {
  const Engine::TextStyle& style = run.style;
  if (run.text.empty() || run.color.a <= 0 || style.fontSize <= 0) return;
  const TextLayout layout = LayOut(fonts, run.text, style, run.box);

  struct Placed {
    Lettering* lettering;
    Vec2 topLeft, size;
    float gridScale;  // Pixels to a unit when it keeps to whole pixels, otherwise 0.
  };
  std::vector<Placed> placed;
  for (const TextLayout::Line& line : layout.lines) {
    const float shown = layout.fontSize * PixelsPerUnit(run.toScreen, line.start + Vec2(line.width / 2, 0));
    // The comparison is negated so that a size that is not a number is skipped too.
    if (line.text.empty() || !(shown >= SMALLEST_SIZE) || !MayShow(run, line, layout.fontSize)) continue;

    // `HoldsItsSize` comes last because it also records the size, which should happen only for
    // lines that could be exact.
    const bool exact =
        run.onPixelGrid && IsUpright(run.toScreen) && shown <= LARGEST_SIZE && HoldsItsSize(line.text, shown);
    // Rounds up to the next third of a doubling, so that slowly changing sizes share one inking.
    // Shown at 20, a line needs 26; log2 of that is 4.70, which rounds up to 5, and it is inked at
    // 32.
    const float stepped =
        std::exp2(std::ceil(std::log2(shown * OVERSAMPLING) * SIZES_PER_DOUBLING) / SIZES_PER_DOUBLING);
    const float size = exact ? shown : std::min(stepped, LARGEST_SIZE);
    const float effectScale = size / style.fontSize;
    const Inking inking{line.text,
                        style.font,
                        size,
                        style.letterSpacing / style.fontSize,
                        style.outline * effectScale,
                        std::round(style.glow * effectScale)};
    // The colour is no part of the key, so one inking serves any tint. `placed` keeps pointers to
    // the entries, which must stay where they are while later lines are fetched.
    Lettering& lettering = letterings.Get(inking, [&] { return Ink(inking); });
    const float scale = size / layout.fontSize;
    placed.push_back({&lettering, line.start + Vec2(-lettering.origin.x, lettering.origin.y) / scale,
                      Vec2(lettering.size) / scale, exact ? scale : 0});
  }

  // Layer by layer, so that no line's glow or outline covers the letters of another.
  const auto layer = [&](Color color, Vec2 offset, auto pictureOf) {
    for (const auto& [lettering, topLeft, size, gridScale] : placed) {
      auto quad = Place(run, topLeft + offset, size, color);
      if (!quad) continue;
      // Only the first corner is rounded and the rest are measured from it in whole mask pixels.
      // Rounding each alone could stretch the quad by a pixel and blur the letters.
      if (gridScale > 0) {
        const Vec2 start = glm::round(quad->corners[0].position);
        for (Engine::Corner& corner : quad->corners)
          corner.position = start + corner.uv * Vec2(lettering->size);
      }
      emit(*quad, pictureOf(*lettering));
    }
  };
  const auto faded = [&](Color color) {
    // Squared, or what lies behind the letters would darken them as they fade.
    color.a *= run.color.a * run.color.a;
    // For a run at half alpha, an opaque outline is drawn at 0.25 and the letters at 0.5.
    return color;
  };
  const auto silhouette = [](Lettering& lettering) -> Mipmap& {
    return lettering.outline ? *lettering.outline : lettering.fill;
  };
  if (style.glow > 0)
    layer(faded(style.glowColor), {0, 0},
          [](Lettering& lettering) -> Mipmap& { return lettering.glow ? *lettering.glow : lettering.fill; });
  if (style.shadow != Vec2(0)) layer(faded(style.shadowColor), style.shadow, silhouette);
  if (style.outline > 0) layer(faded(style.outlineColor), {0, 0}, silhouette);
  layer(run.color, {0, 0}, [](Lettering& lettering) -> Mipmap& { return lettering.fill; });
}

bool Typesetter::HoldsItsSize(const std::string& text, float size) {
  sizesNow.emplace(text, size);
  // The set is ordered by text, then size, so this finds the smallest size the text had in the
  // last picture. A text that was not there is taken to hold its size; one that went from 20 to
  // 20.5 is not.
  const auto anySize = sizesBefore.lower_bound({text, 0.f});
  return anySize == sizesBefore.end() || anySize->first != text || sizesBefore.contains({text, size});
}

Typesetter::Lettering Typesetter::Ink(const Inking& inking) {
  const GlyphLine& line = fonts.Shape(inking.font, inking.text);
  const int blurRadius = static_cast<int>(std::ceil(inking.glow / BLUR_PASSES));
  // Each pass spreads the ink by the radius: a glow of 10 gives a radius of 4 and needs 12 pixels.
  // Both inkings get the same margin, since one size and origin serve all pictures of a lettering.
  const int margin = static_cast<int>(std::ceil(inking.outline)) + blurRadius * BLUR_PASSES + 1;

  Mask mask = fonts.Ink(line, inking.size, inking.letterSpacing, margin, 0);
  Lettering lettering{mask.size, mask.origin, White(mask), {}, {}};
  if (inking.outline > 0) {
    mask = fonts.Ink(line, inking.size, inking.letterSpacing, margin, inking.outline);
    lettering.outline = White(mask);
  }
  // `mask` is the outlined one if there is an outline, so the glow spreads from the outer edge.
  if (blurRadius > 0) lettering.glow = White(Glow(std::move(mask), blurRadius));
  return lettering;
}

void Typesetter::EndPicture() {
  fonts.EndPicture();
  letterings.EndPicture();
  sizesBefore = std::exchange(sizesNow, {});
}

}  // namespace Backend
