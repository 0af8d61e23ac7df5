#pragma once

#include <optional>

#include "engine/render/renderer.h"

namespace Engine {

// A white spot that fades to nothing at its rim.
Sprite GlowSprite();

// A soft glow of its colour, which also lifts any Darkness within its `range`.
class Light final : public Renderer {
 public:
  static void Describe(Schema<Light>& schema);

  void Draw(const Pen& pen, const View& view) override;
  void ListSprites(std::vector<Sprite>& sprites) const override { sprites.push_back(GlowSprite()); }

  float range = 300;
  float intensity = 1;

 private:
  Rect LocalBounds() const override { return Rect::Around({}, Vec2(2 * range)); }

  Roster<Light> roster{this};
};

// Covers all that is sorted below it in its colour, wherever no light reaches.
class Darkness final : public Renderer {
 public:
  Darkness();

  Rect Bounds() const override;
  void Draw(const Pen& pen, const View& view) override;

 private:
  std::optional<Texture> shade;
};

}  // namespace Engine
