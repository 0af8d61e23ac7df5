#pragma once

#include <string>

#include "engine/render/renderer.h"

namespace Engine {

// Lets content set a TextStyle's values directly on a class that derives from it.
template <class T>
void DescribeTextStyle(Schema<T>& schema) {
  schema.Field("font", &TextStyle::font)
      .Field("fontSize", &TextStyle::fontSize, Positive())
      .Field("lineSpacing", &TextStyle::lineSpacing)
      .Field("letterSpacing", &TextStyle::letterSpacing)
      .Field("align", &TextStyle::align)
      .Field("verticalAlign", &TextStyle::verticalAlign)
      .Field("wrap", &TextStyle::wrap)
      .Field("shrink", &TextStyle::shrink)
      .Field("outline", &TextStyle::outline, NotNegative())
      .Field("outlineColor", &TextStyle::outlineColor)
      .Field("shadow", &TextStyle::shadow)
      .Field("shadowColor", &TextStyle::shadowColor)
      .Field("glow", &TextStyle::glow, NotNegative())
      .Field("glowColor", &TextStyle::glowColor);
}

// A text in the world, set in a box centred on its object. With no `size` it is aligned on the object itself.
class TextMesh final : public Renderer, public TextStyle {
 public:
  static void Describe(Schema<TextMesh>& schema);

  void Draw(const Pen& pen, const View& view) override;

  std::string text;
  Vec2 size;

 private:
  Rect LocalBounds() const override;
};

}  // namespace Engine
