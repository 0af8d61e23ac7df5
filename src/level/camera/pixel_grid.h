#pragma once

#include <limits>

#include "engine/render/camera.h"

// Snaps sprites and cameras to a grid of 1 / pixelsToUnits. The grid runs through an anchor, which for a
// camera is the bottom left of its view; an absent camera means the main one.
namespace PixelGridUtilities {

using ObjectRef = Engine::Ref<Engine::SceneObject>;
using CameraRef = Engine::Ref<Engine::Camera>;

inline constexpr Engine::Vec3 invalidPosition{std::numeric_limits<float>::max()};

Engine::Vec3 GetAnchorPositionFromCamera(CameraRef camera);

// invalidPosition for an object that has neither a renderer nor a camera.
Engine::Vec3 GetPositionPP(ObjectRef object, Engine::Vec3 anchor, float pixelsToUnits);
Engine::Vec3 GetPositionPP(ObjectRef object, CameraRef camera, float pixelsToUnits);
// The nearest position on the grid for an object that is `offset` past a grid point.
Engine::Vec3 GetPositionPP_Offset(const Engine::SceneObject& object, Engine::Vec2 offset, float spacing);

void SetPositionPP(ObjectRef object, Engine::Vec3 position, Engine::Vec3 anchor, float pixelsToUnits);
void SetPositionPP(ObjectRef object, Engine::Vec3 position, CameraRef camera, float pixelsToUnits);
void MakePositionPP(ObjectRef object, Engine::Vec3 anchor, float pixelsToUnits);
void MakePositionPP(ObjectRef object, CameraRef camera, float pixelsToUnits);
void FixChildrenPositionPP(ObjectRef object, CameraRef camera, bool includeInactive, float pixelsToUnits);

}  // namespace PixelGridUtilities
