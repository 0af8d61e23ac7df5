/*
 * Turns world points into viewport points and back, and builds the matrix with which the world is
 * drawn. The viewport tests and the matrix share HalfExtent, so a change to the zoom belongs there
 * to keep them in agreement. Shakes enter in ToScreen alone.
 */
#include "engine/render/camera.h"

#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/input/input.h"
#include "engine/render/view.h"

namespace Engine {
namespace {

constexpr float NARROWEST_FIELD = 0.01f;
constexpr float WIDEST_FIELD = 179;
constexpr float LEAST_DISTANCE = 1e-4f;

}  // namespace

void Camera::Describe(Schema<Camera>& schema) {
  schema.Field("orthographic", &Camera::orthographic)
      .Field("size", &Camera::size, Positive())
      .Field("fieldOfView", &Camera::fieldOfView, Positive())
      .Field("keepWidth", &Camera::keepWidth)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("background", &Camera::background)
      .Field("order", &Camera::order);
}

Ref<Camera> Camera::Main() {
  Camera* main = nullptr;
  for (Camera* camera : Roster<Camera>::All()) {
    // The strict comparison lets the first in the roster win a tie.
    if (camera->Live() && (!main || camera->order < main->order)) main = camera;
  }
  return main;
}

float Camera::Aspect() { return Input().screenSize.x / Input().screenSize.y; }

Vec2 Camera::HalfExtent(float aspect) const {
  const float half =
      orthographic ? size : std::tan(Radians(std::clamp(fieldOfView, NARROWEST_FIELD, WIDEST_FIELD) / 2));
  // A 4:3 screen widens by 1.78 / 1.33 = 1.33, so a size of 540 reaches 720 up and 960 across from
  // the centre, the same 960 as at 16:9.
  const float widening = keepWidth ? std::max(STANDARD_VIEW.x / STANDARD_VIEW.y / aspect, 1.0f) : 1;
  return Vec2(aspect, 1) * (half * widening);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 seen = glm::conjugate(Object().Rotation()) * (point - Position());
  // The sign is kept, so a point behind the camera comes out mirrored. The minimum keeps the
  // division bounded close to the eye.
  const float distance = orthographic ? 1 : Sign(seen.z) * std::max(std::abs(seen.z), LEAST_DISTANCE);
  return {0.5f + Vec2(seen) / (HalfExtent(Aspect()) * (2 * distance)), seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const Vec2 across = (Vec2(point) - 0.5f) * HalfExtent(Aspect()) * (orthographic ? 2 : 2 * point.z);
  return Position() + Object().Rotation() * Vec3(across, point.z);
}

Rect Camera::ViewRect() const {
  Rect shown = Rect::Around(Position2D(), {});
  for (const Vec2& corner : Rect{{0, 0}, {1, 1}}.Corners()) shown = shown.Including(ViewportToWorld(corner));
  return shown;
}

bool Camera::Sees(const Rect& box, float z) const {
  constexpr float FAR = std::numeric_limits<float>::max();
  Rect covered{Vec2(FAR), Vec2(-FAR)};
  int behind = 0;
  for (const Vec2& corner : box.Corners()) {
    const Vec3 point = WorldToViewport(Vec3(corner, z));
    behind += !orthographic && point.z <= 0;
    covered = covered.Including(Vec2(point));
  }
  // Corners behind the eye project mirrored, so the rectangle means nothing then. A box partly
  // behind counts as seen, one wholly behind does not.
  return behind > 0 ? behind < 4 : covered.Overlaps({{0, 0}, {1, 1}});
}

glm::mat4x3 Camera::ToScreen(Vec2 screenSize) const {
  const glm::mat3 turn = glm::mat3_cast(glm::conjugate(Object().Rotation() * RotationZ(viewRoll)));
  const float scale = screenSize.y / 2 / HalfExtent(screenSize.x / screenSize.y).y;
  const Vec3 centre(screenSize / 2.0f, 1);
  // In perspective the centre is multiplied by the depth and is back in the middle after the
  // division. Otherwise it is added once, below, and the third component stays 1.
  const glm::mat3 axes = glm::mat3({scale, 0, 0}, {0, -scale, 0}, orthographic ? Vec3(0) : centre) * turn;
  const Vec3 origin = (orthographic ? centre : Vec3(0)) - axes * (Position() + Vec3(viewOffset, 0));
  return {axes[0], axes[1], axes[2], origin};
}

}  // namespace Engine
