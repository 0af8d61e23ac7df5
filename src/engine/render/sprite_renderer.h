#pragma once

#include <memory>

#include "engine/render/renderer.h"

namespace Engine {

// Shows a sprite with its pivot on the object. With no sprite, a `size` makes it a plain box of its colour.
class SpriteRenderer : public Renderer {
 public:
  static void Describe(Schema<SpriteRenderer>& schema);

  void Draw(const Pen& pen, const View& view) override;
  void ListSprites(std::vector<Sprite>& sprites) const override { sprites.push_back(sprite); }
  // Where the picture lies around the object, before flipping.
  Rect Area() const;
  Vec2 Flip() const { return {flipX ? -1 : 1, flipY ? -1 : 1}; }

  Sprite sprite = nullptr;
  bool flipX = false;
  bool flipY = false;
  Vec2 size;  // 0 on either axis keeps the sprite's own.
  DrawMode mode = DrawMode::Stretched;
  std::optional<Vec2> pivot;  // In place of the sprite's: 0 to 1 across the area, from its bottom left.
  Vec2 textureOffset;         // Scrolls the picture, in its own widths and heights.
  std::shared_ptr<Texture> texture;  // Shown in the sprite's place.

 private:
  Rect LocalBounds() const override;
};

}  // namespace Engine
