/*
 * Lays a sprite, texture or plain box around its object, with drawing and bounds both built on
 * Area() and Flip().
 */
#include "engine/render/sprite_renderer.h"

namespace Engine {

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
  schema.Inherit<Renderer>()
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY)
      .Field("size", &SpriteRenderer::size)
      .Field("mode", &SpriteRenderer::mode)
      .Field("pivot", &SpriteRenderer::pivot)
      .Field("textureOffset", &SpriteRenderer::textureOffset);
}

Rect SpriteRenderer::Area() const {
  const Rect area = Pen::AreaOf(sprite, size);
  // A pivot of (0.5, 0) on a 100 by 40 picture gives (-50, 0) to (50, 40).
  return pivot ? Rect{-*pivot * area.Size(), (1.0f - *pivot) * area.Size()} : area;
}

Rect SpriteRenderer::LocalBounds() const {
  const Rect area = Area();
  // Flipping mirrors around the object, so an off-centre picture changes sides; only the centre
  // takes the sign, and the size stays positive.
  return Rect::Around(area.Centre() * Flip(), area.Size());
}

void SpriteRenderer::Draw(const Pen& pen, const View&) {
  const Pen flipped = pen.Within({}, 0, Flip());
  if (texture) {
    flipped.DrawTexture(*texture, Area());
  } else if (sprite) {
    flipped.DrawSprite(sprite, Area(), mode, textureOffset);
  } else {
    flipped.FillRect(Area());
  }
}

}  // namespace Engine
