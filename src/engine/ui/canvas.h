#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/placement.h"

namespace Engine {

// The root of a piece of interface. It fills the screen, and is at least the standard view's 1920 by 1080
// units whatever its shape. Nothing is laid out until it is drawn or touched.
class Canvas final : public Overlay {
 public:
  // Every live canvas, back to front.
  static std::vector<Placement> LayOutAll(Vec2 screenSize);

  void Draw(DrawList& list) override;
  void ListSprites(std::vector<Sprite>& sprites) const override;

 private:
  Placement Root(Vec2 screenSize) const;
};

}  // namespace Engine
