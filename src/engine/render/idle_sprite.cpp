/*
 * Moves, turns and scales the pen by sines of the clock and leaves the drawing to SpriteRenderer,
 * so nothing is stored from one picture to the next.
 */
#include "engine/render/idle_sprite.h"

namespace Engine {
namespace {

constexpr float WAVE_LENGTH = 900;

}  // namespace

void IdleSprite::Describe(Schema<IdleSprite>& schema) {
  schema.Inherit<SpriteRenderer>()
      .Field("period", &IdleSprite::period, Positive())
      .Field("bob", &IdleSprite::bob)
      .Field("rock", &IdleSprite::rock)
      .Field("throb", &IdleSprite::throb)
      .Field("spin", &IdleSprite::spin);
}

void IdleSprite::Draw(const Pen& pen, const View& view) {
  // With equal periods, sprites 900 units apart move in step and those 450 apart move oppositely.
  const float phase = 2 * PI * (Now() / period - Position().x / WAVE_LENGTH);
  const float wave = std::sin(phase);
  const float angle = rock * std::cos(phase) + spin * Now();
  SpriteRenderer::Draw(pen.Within({0, bob * wave}, angle, 1.0f + throb * wave), view);
}

Rect IdleSprite::LocalBounds() const {
  const Rect area = Area();
  // A circle through the corner farthest from the pivot holds the sprite at whatever angle it has
  // turned to.
  const Vec2 farCorner = glm::max(-area.min, area.max) * (1.0f + glm::abs(throb));
  return Rect::Around({}, Vec2(2 * (glm::length(farCorner) + std::abs(bob))));
}

}  // namespace Engine
