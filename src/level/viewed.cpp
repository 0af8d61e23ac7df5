/*
 * Projects the object's position through a camera into `viewPos`, which the tests in the header
 * then compare with their bounds. Each test projects anew, so none relies on an earlier one.
 */
#include "level/viewed.h"

#include "core/game_manager.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"

namespace Builder {

bool Viewed::InView() { return InViewOf(Vantor::Game().camera.Get()); }

bool Viewed::Look() { return Look(Vantor::Game().camera.Get()); }

bool Viewed::Look(const Engine::Camera* camera) {
  // Without a camera `viewPos` keeps its old value, and the false result stops the tests before
  // they read it.
  if (camera) viewPos = Engine::Vec2(camera->WorldToViewport(Position()));
  return camera != nullptr;
}

void Viewed::PlayIfInView(std::string_view sound) {
  if (InView()) Engine::Audio().Play(sound);
}

void Viewed::DebugViewPosition() {
  if (!Vantor::Game().camera) return;
  const Engine::Vec3 point = Vantor::Game().camera->WorldToViewport(Position());
  Engine::Log::Message("({}, {}, {})", point.x, point.y, point.z);
}

}  // namespace Builder
