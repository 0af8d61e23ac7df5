/*
 * Draws a sprite or plain colour over a box, cut to the filled share of its width. The mode
 * decides whether the box, the visible window of the sprite or neither is adjusted first.
 */
#include "engine/ui/image.h"

#include "engine/render/pen.h"

namespace Engine {

void Image::Describe(Schema<Image>& schema) {
  schema.Field("sprite", &Image::sprite)
      .Field("color", &Image::color)
      .Field("mode", &Image::mode)
      .Field("fill", &Image::fill)
      .Field("blocks", &Image::blocks);
}

std::optional<Vec2> Image::NaturalSize(Vec2) const {
  // Goes by `sprite` and not `standIn`, so a pressed button keeps its size.
  return sprite ? std::optional(sprite->size) : std::nullopt;
}

void Image::Draw(const Pen& pen, const Rect& area) const {
  const float filled = Clamp01(Filled());
  if (filled == 0) return;
  const Pen tinted = pen.Tinted(color);
  const Sprite shown = standIn ? standIn : sprite;

  Rect whole = area;
  Rect window{{0, 0}, {1, 1}};  // The part of the sprite that shows.
  if (shown) {
    // For a 50 by 50 sprite in a 200 by 100 box the ratio is (4, 2). Fit draws it 100 by 100 in
    // the middle; Cover shows its full width and the middle half of its height.
    const Vec2 ratio = area.Size() / shown->size;
    if (mode == Mode::Fit) whole = Rect::Around(area.Centre(), shown->size * std::min(ratio.x, ratio.y));
    if (mode == Mode::Cover) window = Rect::Around(window.Centre(), ratio / std::max(ratio.x, ratio.y));
  }
  const Rect part{whole.min, {Lerp(whole.min.x, whole.max.x, filled), whole.max.y}};
  if (!shown) return tinted.FillRect(part);

  // A sprite with ends of its own grows shorter; any other is cut off.
  if (mode == Mode::Tiled) return tinted.DrawSprite(shown, part, DrawMode::Tiled);
  if (mode == Mode::Sliced && shown->border != glm::vec4())
    return tinted.DrawSprite(shown, part, DrawMode::Sliced);
  Quad quad = Pen::QuadOver(part);
  quad.sprite = shown;
  // The window is cut by the same share as the area, so the picture is not squeezed.
  quad.window = {window.min, {Lerp(window.min.x, window.max.x, filled), window.max.y}};
  tinted.DrawQuad(quad);
}

}  // namespace Engine
