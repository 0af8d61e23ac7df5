/*
 * Draws one layer from back to front: gradient, details behind, the fill below, the sprite, then
 * the details in front. The distance travelled becomes a slide; its vertical part moves the pen
 * for the whole layer, while its sideways part is applied by each step in its own way, since
 * repeats must wrap around the view. Nothing is kept between frames: motion follows from the time
 * and travel passed in.
 */
#include "engine/effects/parallax_layer.h"

namespace Engine {
namespace {

constexpr float SWAY_SECONDS = 9;
constexpr float BOB_SECONDS = 5;

// Runs from 1 to -1 and back in `seconds`. The phase counts in whole turns, so 0.5 is exactly
// opposite.
float Wave(float time, float seconds, float phase) { return std::cos(2 * PI * (time / seconds + phase)); }

// Without a period the details are drawn once.
void DrawDetails(const std::vector<ParallaxDetail>& details, const Pen& pen, const Rect& view, float slide,
                 float period, float time) {
  for (const ParallaxDetail& detail : details) {
    if (period <= 0) {
      detail.Draw(pen.Within({slide, 0}), time);
      continue;
    }
    // The sprite's diagonal is enough margin at whatever angle the detail is turned, so copies do
    // not pop in at the edges.
    const float reach = detail.sprite ? glm::length(detail.sprite->size) : 0;
    const float left = view.min.x - reach;
    // Starts at the first copy right of `left`. With left -740, a period of 500 and a detail at
    // 30, Repeat(770, 500) is 270, so copies stand at -470, 30 and 530.
    for (float x = left + Repeat(slide + detail.at.x - left, period); x < view.max.x + reach; x += period) {
      // The detail adds `at` itself, so its x is taken off here.
      detail.Draw(pen.Within({x - detail.at.x, 0}), time);
    }
  }
}

}  // namespace

void ParallaxDetail::Describe(Schema<ParallaxDetail>& schema) {
  schema.Field("sprite", &ParallaxDetail::sprite)
      .Field("at", &ParallaxDetail::at)
      .Field("angle", &ParallaxDetail::angle)
      .Field("pulse", &ParallaxDetail::pulse, NotNegative())
      .Field("dim", &ParallaxDetail::dim)
      .Field("spin", &ParallaxDetail::spin)
      .Field("sway", &ParallaxDetail::sway)
      .Field("bob", &ParallaxDetail::bob)
      .Field("phase", &ParallaxDetail::phase);
}

void ParallaxDetail::Draw(const Pen& pen, float time) const {
  // Maps the wave from -1..1 to 0..1, so the alpha swings between `dim` and fully lit.
  const float alpha = pulse > 0 ? Lerp(dim, 1.0f, (1 + Wave(time, pulse, phase)) / 2) : 1;
  const float turn = angle + spin * time + sway * Wave(time, SWAY_SECONDS, phase);
  const Vec2 lift{0, bob * Wave(time, BOB_SECONDS, phase)};
  pen.Within(at + lift, turn).Tinted(WHITE.WithAlpha(alpha)).DrawSprite(sprite);
}

void ParallaxStop::Describe(Schema<ParallaxStop>& schema) {
  schema.Field("y", &ParallaxStop::y).Field("color", &ParallaxStop::color);
}

void ParallaxLayer::Describe(Schema<ParallaxLayer>& schema) {
  schema.Field("sprite", &ParallaxLayer::sprite)
      .Field("follow", &ParallaxLayer::follow)
      .Field("drift", &ParallaxLayer::drift)
      .Field("period", &ParallaxLayer::period, NotNegative())
      .Field("gradient", &ParallaxLayer::gradient)
      .Field("square", &ParallaxLayer::square, NotNegative())
      .Field("horizon", &ParallaxLayer::horizon)
      .Field("below", &ParallaxLayer::below)
      .Field("behind", &ParallaxLayer::behind)
      .Field("details", &ParallaxLayer::details);
}

void ParallaxLayer::Draw(const Pen& viewPen, const Rect& view, Vec2 travel, float time) const {
  // With `follow` at 0.75, a travel of 400 slides the layer by -100; at 1 it stays still on the
  // screen.
  const Vec2 slide = (follow - 1.0f) * travel + Vec2(drift * time, 0);
  const Pen pen = viewPen.Within({0, slide.y});
  // With neither a period nor a sprite this is 0, and the details are drawn once.
  const float repeat = period > 0 || !sprite ? period : sprite->size.x;
  const Rect own = Pen::AreaOf(sprite);
  const auto across = [&](float bottom, float top) { return Rect{{view.min.x, bottom}, {view.max.x, top}}; };

  // Each pair of neighbouring stops makes one band, so fewer than two stops draw nothing.
  for (size_t i = 1; i < gradient.size(); ++i) {
    pen.FillGradient(across(gradient[i].y, gradient[i - 1].y), gradient[i - 1].color, gradient[i].color);
  }
  DrawDetails(behind, pen, view, slide.x, repeat, time);
  // It starts a little under the sprite, so that rounding leaves no line between them.
  const Rect rest = across(view.min.y - slide.y, own.min.y + 2);
  if (rest.max.y > rest.min.y) pen.Tinted(below).FillRect(rest);

  if (sprite && square > 0) {
    // Whole squares look alike, so only the remainder matters: with squares of 100, a slide of 130
    // becomes 30. Dividing by the height from horizon to bottom edge makes the shear move that
    // edge by exactly 30 and the horizon not at all.
    const float lean = (Repeat(slide.x + square / 2, square) - square / 2) / (own.min.y - horizon);
    Pen leaning = pen;
    leaning.toScreen *= glm::mat3({1, 0, 0}, {lean, 1, 0}, {-lean * horizon, 0, 1});
    leaning.DrawSprite(sprite);
  } else if (sprite) {
    // The part of the sprite's width at which the view's left edge falls. With the view from -640,
    // a slide of -100 and a sprite from -500 that is 1000 wide, -0.04 wraps to 0.96.
    const float scroll = Repeat((view.min.x - slide.x - own.min.x) / sprite->size.x, 1);
    pen.DrawSprite(sprite, across(own.min.y, own.max.y), DrawMode::Tiled, {scroll, 0});
  }
  DrawDetails(details, pen, view, slide.x, repeat, time);
}

}  // namespace Engine
