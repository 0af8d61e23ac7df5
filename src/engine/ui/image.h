#pragma once

#include "engine/ui/widget.h"

namespace Engine {

// A sprite over its object's box, or plain colour without one.
class Image : public Widget {
 public:
  // Sliced keeps the sprite's border as drawn. Fit and Cover keep its shape, inside the box or all over it.
  enum class Mode { Sliced, Tiled, Fit, Cover };

  static void Describe(Schema<Image>& schema);
  std::optional<Vec2> NaturalSize(Vec2 parentSize) const override;
  void Draw(const Pen& pen, const Rect& area) const override;
  bool Blocks() const override { return blocks; }

  Sprite sprite = nullptr;
  Sprite standIn = nullptr;  // Shown in its place while set, as by a pressed button.
  Color color;
  Mode mode = Mode::Sliced;
  float fill = 1;  // How much of it shows, from the left.
  bool blocks = false;

 private:
  virtual float Filled() const { return fill; }
};

// An image that fills as its value goes from 0 to `maximum`.
class Bar final : public Image {
 public:
  static void Describe(Schema<Bar>& schema) {
    schema.Inherit<Image>().Field("value", &Bar::value).Field("maximum", &Bar::maximum);
  }

  float value = 0;
  float maximum = 100;

 private:
  float Filled() const override { return maximum > 0 ? value / maximum : 0; }
};

}  // namespace Engine
