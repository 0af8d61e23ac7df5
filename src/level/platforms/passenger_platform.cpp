/*
 * Notices when someone stands on a platform and whether the camera is near it. The first shallow
 * ground touch sets a flag that nothing here clears, which ends AwaitingPassenger() and lets the
 * platform's step go on.
 */
#include "level/platforms/passenger_platform.h"

#include "controller/package_settings.h"
#include "core/game_manager.h"
#include "engine/render/camera.h"
#include "level/platforms/bounce.h"

namespace Builder {
namespace {

constexpr float TOUCHING = 0.1f;
constexpr float VIEW_MARGIN = 0.25f;

}  // namespace

void PassengerPlatform::Describe(Engine::Schema<PassengerPlatform>& schema) {
  schema
      .Order(-50)  // Ahead of its carrier, which measures the step's motion.
      .Field("speed", &PassengerPlatform::speed, Engine::Positive())
      .Field("pause", &PassengerPlatform::pause)
      .Field("waitForPassenger", &PassengerPlatform::waitForPassenger);
}

bool PassengerPlatform::OnCharacterTouch(KzCharacterController&, RayType rayType, const Engine::RayHit&,
                                         float penetration, KzMaterial*) {
  // A shallow touch by another ray stops the bobbing too, but leaves the platform waiting.
  if (m_hasTouched || penetration > TOUCHING) return true;
  m_hasTouched = rayType == RayType::Ground;
  if (bounce) bounce->Stop();
  return true;
}

bool PassengerPlatform::InView() {
  const auto camera = Vantor::Game().camera;
  if (!camera) return false;
  viewPos = Engine::Vec2(camera->WorldToViewport(Position2D()));
  // The view's middle is 0.5, so x = 1.2 gives 0.7 and passes the 0.75 limit, while 1.3 gives 0.8
  // and fails.
  const Engine::Vec2 fromCentre = glm::abs(viewPos - 0.5f);
  return std::max(fromCentre.x, fromCentre.y) < 0.5f + VIEW_MARGIN;
}

}  // namespace Builder
