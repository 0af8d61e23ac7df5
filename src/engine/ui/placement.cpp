/*
 * Keeps the matrix that takes an object's own units to pixels. Each change is multiplied in on the
 * local side, so a later Move runs along axes that are already turned and scaled.
 */
#include "engine/ui/placement.h"

namespace Engine {

void Placement::Move(Vec2 offset) { toScreen[2] = toScreen * glm::vec3(offset, 1); }

void Placement::Turn(float degrees) {
  if (degrees == 0) return;
  const Vec2 right = Rotated({1, 0}, degrees);
  toScreen *= glm::mat3({right, 0}, {-right.y, right.x, 0}, {0, 0, 1});
}

void Placement::Scale(Vec2 factor) {
  toScreen[0] *= factor.x;
  toScreen[1] *= factor.y;
}

Vec2 Placement::ToLocal(Vec2 pixel) const {
  // A scale of zero on either axis leaves no inverse to compute.
  if (glm::determinant(toScreen) == 0) return {};
  return Vec2(glm::inverse(toScreen) * glm::vec3(pixel, 1));
}

Rect Placement::Bounds() const {
  Rect bounds{ToScreen(area.min), ToScreen(area.min)};
  // Every corner is needed, since after a turn any of them may be the outermost.
  for (const Vec2& corner : area.Corners()) bounds = bounds.Including(ToScreen(corner));
  return bounds;
}

bool Placement::Contains(Vec2 pixel) const {
  return clip.Contains(pixel) && glm::determinant(toScreen) != 0 && area.Contains(ToLocal(pixel));
}

}  // namespace Engine
