/*
 * Shifts an object by the remainder left when its place is divided by the grid spacing. The
 * overloads taking a camera turn it into an anchor and call those taking an anchor, which end in
 * GetPositionPP_Offset. Failure travels as invalidPosition, so a result must be compared with it
 * before use.
 */
#include "level/camera/pixel_grid.h"

#include "engine/render/renderer.h"

namespace PixelGridUtilities {

using Engine::Vec2;
using Engine::Vec3;

Vec3 GetAnchorPositionFromCamera(CameraRef camera) {
  if (!camera) camera = Engine::Camera::Main();
  if (camera) return camera->ViewportToWorld(Vec3());
  Engine::Log::Error(
      "No camera parameter given and main camera could not be found. Can't get pixel-perfect position. "
      "Returning invalidPosition.");
  return invalidPosition;
}

Vec3 GetPositionPP(ObjectRef object, Vec3 anchor, float pixelsToUnits) {
  if (!object) {
    Engine::Log::Error(
        "Transform is null when trying to get pixel perfect position. Returning invalidPosition.");
    return invalidPosition;
  }
  const auto renderer = object->Get<Engine::Renderer>();
  if (anchor == invalidPosition || (!renderer && !object->Get<Engine::Camera>())) return invalidPosition;

  const float spacing = 1 / pixelsToUnits;
  // A renderer is measured from the anchor to the lower corner of its bounds, a bare camera by its
  // own position from the world origin.
  const Vec2 point = renderer ? renderer->Bounds().min - Vec2(anchor) : object->Position2D();
  return GetPositionPP_Offset(*object, {std::fmod(point.x, spacing), std::fmod(point.y, spacing)}, spacing);
}

Vec3 GetPositionPP(ObjectRef object, CameraRef camera, float pixelsToUnits) {
  return GetPositionPP(object, GetAnchorPositionFromCamera(camera), pixelsToUnits);
}

Vec3 GetPositionPP_Offset(const Engine::SceneObject& object, Vec2 offset, float spacing) {
  constexpr float TOLERANCE = 1e-5f;
  // Rounding can leave a point that is on the grid with a remainder just under a full spacing, so
  // both ends count as on it.
  const auto onGrid = [=](float past) {
    return std::abs(past) < TOLERANCE || std::abs(std::abs(past) - spacing) < TOLERANCE;
  };
  // The remainder keeps its sign. With spacing 0.25, 0.2 becomes -0.05 and the object moves up by
  // 0.05, while -0.2 becomes 0.05 and it moves down.
  const auto nearest = [=](float past) {
    return std::abs(past) > spacing / 2 ? past - Engine::Sign(past) * spacing : past;
  };
  if (onGrid(offset.x) && onGrid(offset.y)) return object.Position();
  return object.Position() - Vec3(nearest(offset.x), nearest(offset.y), 0);
}

void SetPositionPP(ObjectRef object, Vec3 position, Vec3 anchor, float pixelsToUnits) {
  if (!object) return Engine::Log::Error("Transform is null when trying to set pixel perfect position");
  // The move comes first because the renderer's bounds are read at the new place. If snapping
  // fails, the object stays at the position asked for.
  object->SetPosition(position);
  const Vec3 snapped = GetPositionPP(object, anchor, pixelsToUnits);
  if (snapped != invalidPosition) object->SetPosition(snapped);
}

void SetPositionPP(ObjectRef object, Vec3 position, CameraRef camera, float pixelsToUnits) {
  SetPositionPP(object, position, GetAnchorPositionFromCamera(camera), pixelsToUnits);
}

void MakePositionPP(ObjectRef object, Vec3 anchor, float pixelsToUnits) {
  SetPositionPP(object, object ? object->Position() : Vec3(), anchor, pixelsToUnits);
}

void MakePositionPP(ObjectRef object, CameraRef camera, float pixelsToUnits) {
  MakePositionPP(object, GetAnchorPositionFromCamera(camera), pixelsToUnits);
}

void FixChildrenPositionPP(ObjectRef object, CameraRef camera, bool includeInactive, float pixelsToUnits) {
  if (!object)
    return Engine::Log::Error("Transform is null when trying to set children's pixel perfect position");
  // Found once for all children, so a missing camera is logged once.
  const Vec3 anchor = GetAnchorPositionFromCamera(camera);
  for (const auto& renderer : object->GetAllInChildren<Engine::Renderer>()) {
    Engine::SceneObject& part = renderer->Object();
    if (includeInactive || part.ActiveInHierarchy()) MakePositionPP(part, anchor, pixelsToUnits);
  }
}

}  // namespace PixelGridUtilities
