#include "engine/render/view.h"

#include "engine/scene/component.h"

namespace Engine {

Pen View::WorldPen(float z) const {
  return {list, {toScreen[0], toScreen[1], toScreen * glm::vec4(0, 0, z, 1)}};
}

Pen View::PenFor(const SceneObject& object) const {
  const glm::mat3& axes = object.Axes();
  return {list,
          {toScreen * glm::vec4(axes[0], 0), toScreen * glm::vec4(axes[1], 0),
           toScreen * glm::vec4(object.Position(), 1)}};
}

Vec3 View::Project(Vec3 point) const {
  const Vec3 projected = toScreen * glm::vec4(point, 1);
  return {Vec2(projected) / projected.z, projected.z};
}

float View::PixelsPerUnit() const {
  // Taking out the share that only centres the picture leaves the scale, whichever way the camera is turned.
  const auto across = [&](int axis) {
    return toScreen[axis].x - toScreen[axis].z * static_cast<float>(list.size.x) / 2;
  };
  return glm::length(Vec3(across(0), across(1), across(2)));
}

}  // namespace Engine
