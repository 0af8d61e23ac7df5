#pragma once

#include <glm/mat3x3.hpp>

#include "engine/base/math.h"

namespace Engine {

class SceneObject;

// Where an object of a canvas lies on the screen at this moment. Pixels count from the bottom left.
struct Placement {
  void Move(Vec2 offset);
  void Turn(float degrees);
  void Scale(Vec2 factor);

  Vec2 ToScreen(Vec2 point) const { return Vec2(toScreen * glm::vec3(point, 1)); }
  Vec2 ToLocal(Vec2 pixel) const;
  // The pixels that its area covers.
  Rect Bounds() const;
  bool Contains(Vec2 pixel) const;

  SceneObject* object = nullptr;
  glm::mat3 toScreen{1};
  Rect area;  // In its own units.
  Rect clip;  // In pixels.
  float opacity = 1;
  bool touchable = true;
};

}  // namespace Engine
