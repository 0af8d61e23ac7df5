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
  return sprite ? std::optional(sprite->size) : std::nullopt;
}

void Image::Draw(const Pen& pen, const Rect& area) const {
  const float filled = Clamp01(Filled());
  if (filled == 0) return;
  const Pen tinted = pen.Tinted(color);
  const Sprite shown = standIn ? standIn : sprite;

  Rect whole = area;
  if (shown && (mode == Mode::Fit || mode == Mode::Cover)) {
    const Vec2 ratio = area.Size() / shown->size;
    const float scale = mode == Mode::Fit ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    whole = Rect::Around(area.Centre(), shown->size * scale);
  }
  const Rect part{whole.min, {Lerp(whole.min.x, whole.max.x, filled), whole.max.y}};
  if (!shown) return tinted.FillRect(part);

  // A sprite with ends of its own grows shorter; any other is cut off.
  if (mode == Mode::Tiled) return tinted.DrawSprite(shown, part, DrawMode::Tiled);
  if (mode == Mode::Sliced && shown->border != glm::vec4())
    return tinted.DrawSprite(shown, part, DrawMode::Sliced);
  Quad quad = Pen::QuadOver(part);
  quad.sprite = shown;
  quad.window.max.x = filled;
  tinted.DrawQuad(quad);
}

}  // namespace Engine
