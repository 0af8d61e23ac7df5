#pragma once

#include <glm/mat4x3.hpp>

#include "engine/render/roster.h"
#include "engine/scene/component.h"

namespace Engine {

// Shows the world, looking along its object's z axis. Viewport points run from 0 to 1, from the bottom left.
class Camera final : public Component {
 public:
  static void Describe(Schema<Camera>& schema);

  // The live camera with the lowest `order`; absent when there is none.
  static Ref<Camera> Main();
  // The screen's width over its height.
  static float Aspect();

  // z is the distance in front of the camera.
  Vec3 WorldToViewport(Vec3 point) const;
  Vec2 WorldToViewport(Vec2 point) const { return Vec2(WorldToViewport(Vec3(point, 0))); }
  Vec3 ViewportToWorld(Vec3 point) const;
  // On the plane z = 0.
  Vec2 ViewportToWorld(Vec2 point) const { return Vec2(ViewportToWorld(Vec3(point, -Position().z))); }
  // What it shows of the plane z = 0.
  Rect ViewRect() const;
  // Whether any of a box in the world, at that depth, is in view.
  bool Sees(const Rect& box, float z = 0) const;

  // From the world to homogeneous pixels, shaken.
  glm::mat4x3 ToScreen(Vec2 screenSize) const;

  bool orthographic = true;  // Then depth only sorts: nothing is too near or too far.
  float size = 540;          // Half the height in view.
  float fieldOfView = 60;    // From top to bottom, in perspective.
  bool keepWidth = true;     // A screen narrower than 16:9 shows more above and below, not less at the sides.
  LayerMask cullingMask = LayerMask::All();
  Color background{0.08f, 0.03f, 0.18f, 1};
  int order = 0;  // Cameras after the main one draw over it, with no background.

  // For shakes. They move the picture only, so they never change what the game counts as in view.
  Vec2 viewOffset;
  float viewRoll = 0;

 private:
  // At a distance of 1, in perspective.
  Vec2 HalfExtent(float aspect) const;

  Roster<Camera> roster{this};
};

}  // namespace Engine
