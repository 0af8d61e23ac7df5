#pragma once

#include <glm/mat4x3.hpp>

#include "engine/render/pen.h"

namespace Engine {

class SceneObject;

// The view that content is made for.
inline constexpr Vec2 STANDARD_VIEW{1920, 1080};

// At the scale at which the whole standard view just fits the screen.
inline float PixelsPerUnit(Vec2 screenSize) {
  return std::min(screenSize.x / STANDARD_VIEW.x, screenSize.y / STANDARD_VIEW.y);
}

// How the world falls on a picture that is being drawn.
struct View {
  // A pen for the world's own plane at that depth.
  Pen WorldPen(float z = 0) const;
  Pen PenFor(const SceneObject& object) const;
  // Pixels from the top left, and the depth that they have been divided by.
  Vec3 Project(Vec3 point) const;
  // At a depth of 1.
  float PixelsPerUnit() const;

  DrawList& list;
  glm::mat4x3 toScreen;  // To homogeneous pixels.
};

}  // namespace Engine
