#pragma once

#include <string>

#include "engine/render/draw_list.h"

namespace Engine {

// How a sprite fills an area that is not its own size. Tiled and Sliced both keep its border as drawn.
enum class DrawMode { Stretched, Tiled, Sliced };

// Adds things to a picture in the units of some plane, y up. Pens are cheap: copy one to change its colour.
struct Pen {
  // A pen for what lies flat on the screen, with its origin at the bottom left.
  static Pen OnScreen(DrawList& list, float pixelsPerUnit = 1);

  // A pen for a plane within this one.
  Pen Within(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) const;
  Pen Tinted(const Color& tint) const;
  Pen Additive() const;

  void FillRect(const Rect& area) const { FillGradient(area, WHITE, WHITE); }
  void FillGradient(const Rect& area, const Color& top, const Color& bottom) const;
  void DrawLine(Vec2 from, Vec2 to, float width) const;

  // At its own size, with its pivot on the origin.
  void DrawSprite(Sprite sprite) const { DrawSprite(sprite, AreaOf(sprite)); }
  // Tiles start at the top left. `offset` scrolls the picture, in its own widths and heights.
  void DrawSprite(Sprite sprite, const Rect& area, DrawMode mode = DrawMode::Stretched,
                  Vec2 offset = {0, 0}) const;
  // The texture must last until the picture has been painted.
  void DrawTexture(const Texture& texture, const Rect& area) const;
  void DrawText(std::string text, const TextStyle& style, const Rect& box) const;
  // The corners' positions are in the pen's plane, and their colours tint the pen's.
  void DrawQuad(Quad quad) const;

  // The pixels that an area covers, as `DrawList::clip` wants them.
  Rect ToScreen(const Rect& area) const;

  // Where a sprite lies when its pivot is on the origin. A length of 0 in `size` means the sprite's own.
  static Rect AreaOf(Sprite sprite, Vec2 size = {0, 0});
  // A quad over `area` that shows the whole of its window.
  static Quad QuadOver(const Rect& area);

  DrawList& list;
  glm::mat3 toScreen{1};  // To homogeneous pixels.
  Color color;
  Blend blend = Blend::Normal;
  bool onPixelGrid = false;
};

}  // namespace Engine
