#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace Engine {

// Fills any outline that does not cross itself, with its colour or with a sprite tiled from the object's
// origin.
class Polygon final : public Renderer {
 public:
  static void Describe(Schema<Polygon>& schema);

  void Draw(const Pen& pen, const View& view) override;
  void ListSprites(std::vector<Sprite>& sprites) const override { sprites.push_back(sprite); }

  std::vector<Vec2> points;
  Sprite sprite = nullptr;
  float shear = 0;  // How far the tiles rise for each unit to the right, so that they can follow a slope.

 private:
  Rect LocalBounds() const override;
};

// A line through `points`, plain or with a sprite repeated along it, and a neon `glow` that far to each side.
class LineRenderer final : public Renderer {
 public:
  static void Describe(Schema<LineRenderer>& schema);

  void Draw(const Pen& pen, const View& view) override;
  void ListSprites(std::vector<Sprite>& sprites) const override { sprites.push_back(sprite); }

  std::vector<Vec2> points;
  float width = 6;
  float glow = 0;
  bool loop = false;
  Sprite sprite = nullptr;

 private:
  Rect LocalBounds() const override;
};

// A grid of glowing lines in its object's plane, centred on it. The lines face the camera however it tilts.
class LineGrid final : public Renderer {
 public:
  static void Describe(Schema<LineGrid>& schema);

  void Draw(const Pen& pen, const View& view) override;

  int columns = 20;
  int rows = 20;
  Vec2 cellSize{200, 200};
  float lineWidth = 7;
  float glow = 20;

 private:
  Rect LocalBounds() const override;
  void DrawLine(const Pen& pen, const View& view, Vec2 from, Vec2 to) const;
};

}  // namespace Engine
