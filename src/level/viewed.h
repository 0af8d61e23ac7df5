#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace Engine {
class Camera;
}

namespace Builder {

// The test of Viewed::InView, for a point already in viewport coordinates: on the screen, its edges excluded.
inline bool OnScreen(Engine::Vec2 viewport) {
  return 0 < viewport.x && viewport.x < 1 && 0 < viewport.y && viewport.y < 1;
}

// A component that can tell where its object is relative to the game camera's view. Every comparison is
// strict, and every test is false in a scene without a camera.
class Viewed : public Engine::Component {
 public:
  bool InView();
  // In view, or up to half a screen above it.
  bool AboveView() { return Look() && Within(0, 1, 0, 1.5); }
  // Within one screen of the view.
  bool NearView() { return Look() && Within(-1, 2, -1, 2); }
  bool HalfInView() { return Look() && Within(0.2, 0.8, 0, 1); }
  bool BehindCam(float offset) { return Look() && viewPos.x < offset; }
  bool CamBetween(float one, float two) { return Look() && one < viewPos.x && viewPos.x < two; }
  bool AheadOfCam(float offset) { return Look() && viewPos.x > offset + 1; }

  void PlayIfInView(std::string_view sound);
  void DebugViewPosition();

 protected:
  // The test of InView, through that camera.
  bool InViewOf(const Engine::Camera* camera) { return Look(camera) && Within(0, 1, 0, 1); }

  // As of the last test: 0 to 1 across the screen, from the bottom left.
  Engine::Vec2 viewPos;

 private:
  // Through the game camera.
  bool Look();
  bool Look(const Engine::Camera* camera);
  bool Within(double left, double right, double bottom, double top) const {
    return left < viewPos.x && viewPos.x < right && bottom < viewPos.y && viewPos.y < top;
  }
};

}  // namespace Builder
