// The zones through which a level steers its follow camera.

#include "controller/follow_camera.h"
#include "core/game_manager.h"
#include "engine/content/library.h"
#include "engine/effects/parallax.h"
#include "engine/render/camera.h"
#include "level/camera/components.h"
#include "level/zones/player_zone.h"

using Vantor::Game;

namespace Builder {
namespace {

// Lets the camera follow between two heights, or with `maxX` only moves its right-hand limit.
class OpenCamera : public PlayerZone {
 public:
  static void Describe(Engine::Schema<OpenCamera>& schema) {
    schema.Field("maxX", &OpenCamera::maxX)
        .Field("above", &OpenCamera::above)
        .Field("below", &OpenCamera::below)
        .Field("marginY", &OpenCamera::marginY)
        .Field("relative", &OpenCamera::relative)
        .Operation("SetMinAndMax", &OpenCamera::SetMinAndMax)
        .Operation("Lockdown", &OpenCamera::Lockdown);
  }

  void SetMinAndMax() {
    const auto camera = Game().kzCam;
    if (!camera) return;
    MeasureFrom(relative ? camera->Position().y : 0);
    if (marginY > 0) camera->m_marginY = marginY;
  }

  void Lockdown() {
    const auto camera = Game().kzCam;
    if (!camera) return;
    camera->freeY = true;
    min.x = camera->m_minPos.x;
    max.x = camera->m_maxPos.x;
    camera->m_minPos = min;
    camera->m_maxPos = max;
  }

 protected:
  void MeasureFrom(float height) {
    min.y = height + below;
    max.y = height + above;
  }

  bool relative = false;  // Heights count from the camera's own.

 private:
  void OnPlayerEnter() override {
    if (maxX == 0) {
      SetMinAndMax();
      Lockdown();
    } else if (const auto camera = Game().kzCam) {
      camera->m_maxPos.x = maxX;
    }
  }

  float maxX = 0;
  float above = 0, below = 0;
  float marginY = 0;
  // The limits written; across, they are the camera's own.
  Engine::Vec2 min, max;
};

// Once, moves the camera steadily to a height, and then opens it around that.
class RampCameraForward final : public OpenCamera {
 public:
  static void Describe(Engine::Schema<RampCameraForward>& schema) {
    schema.Inherit<OpenCamera>()
        .Field("rampEndPoint", &RampCameraForward::rampEndPoint)
        .Field("rampSpeed", &RampCameraForward::rampSpeed)
        .Operation("StartRamp", &RampCameraForward::StartRamp);
  }

  void StartRamp() {
    ramping = true;
    if (const auto camera = Game().kzCam) camera->freeY = false;
  }

 private:
  void OnPlayerEnter() override {
    const auto camera = Game().kzCam;
    if (!camera || std::exchange(triggered, true)) return;
    if (relative) rampEndPoint += camera->Position().y;
    StartRamp();
  }

  void OnPhysicsStep() override {
    if (!ramping || !Game().kzCam) return;
    KzCamera& camera = *Game().kzCam;
    if ((rampEndPoint - camera.Position().y) * rampSpeed > 0)
      return camera.MoveCameraUpDown(rampSpeed * DeltaTime());
    ramping = false;
    MeasureFrom(camera.Position().y);
    Lockdown();
  }

  float rampEndPoint = 0;
  float rampSpeed = 10;  // Below 0 it goes down.
  bool ramping = false, triggered = false;
};

// Holds the camera where it stands.
class LockCamera final : public PlayerZone {
  void OnPlayerEnter() override {
    if (const auto camera = Game().kzCam) camera->m_minPos = camera->m_maxPos = camera->Position2D();
  }
};

// Binds the parallax background beside it to the player and the camera.
class Background final : public Engine::Component {
  void OnStart() override {
    const auto parallax = Get<Engine::ParallaxBackground>();
    if (!parallax) return;
    parallax->SetFollowed(Game().player, false);
    if (Game().camera) parallax->SetCamera(Game().camera->Object(), true);
  }
};

// Marks a level's camera.
class Camera final : public Engine::Component {};

}  // namespace
}  // namespace Builder

namespace Vantor {
namespace {

// Sets how far the player may rise or fall before the camera follows.
class AdjustCamera final : public Builder::PlayerZone {
 public:
  static void Describe(Engine::Schema<AdjustCamera>& schema) {
    schema.Field("marginY", &AdjustCamera::marginY)
        .Field("camera", &AdjustCamera::camera)
        .Operation("Adjust", &AdjustCamera::Adjust);
  }

  void Adjust() {
    if (kz) kz->m_marginY = marginY;
  }

 private:
  void OnStart() override {
    if (camera) kz = camera->Get<KzCamera>();
  }

  void OnPlayerEnter() override { Adjust(); }

  float marginY = 200;
  Engine::Ref<Engine::SceneObject> camera;
  Engine::Ref<KzCamera> kz;
};

// While the camera is between two x, puts it on the slope from the height at which it came to the end point.
class AdjustCameraY final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<AdjustCameraY>& schema) {
    schema.Field("startPoint", &AdjustCameraY::startPoint).Field("endPoint", &AdjustCameraY::endPoint);
  }

 private:
  void OnPhysicsStep() override {
    const auto camera = Game().camera;
    if (!camera) return;
    const Engine::Vec2 place = camera->Position2D();
    if (place.x <= startPoint.x || place.x >= endPoint.x) return;
    if (std::exchange(firstTimer, false)) startPoint.y = place.y;
    camera->Object().SetY(
        Engine::Lerp(startPoint.y, endPoint.y, Engine::InverseLerp(startPoint.x, endPoint.x, place.x)));
  }

  Engine::Vec2 startPoint, endPoint;
  bool firstTimer = true;
};

// Shows or hides all that is on the layer of hints.
class Help final : public Builder::PlayerZone {
 public:
  static void Describe(Engine::Schema<Help>& schema) { schema.Field("on", &Help::on); }

 private:
  void OnPlayerEnter() override {
    const auto camera = Game().camera;
    if (!camera) return;
    const int layer = Engine::Content().LayerNumber(Layers::HELP);
    Engine::LayerMask& mask = camera->cullingMask;
    mask = on ? mask | Engine::LayerMask::Of(layer) : mask.Without(layer);
  }

  bool on = false;
};

}  // namespace
}  // namespace Vantor

void RegisterCameraZones(Engine::Registry& registry) {
  registry.Add<Builder::Background>("Builder::Background");
  registry.Add<Builder::Camera>("Builder::Camera");
  registry.Add<Builder::LockCamera>("Builder::LockCamera");
  registry.Add<Builder::OpenCamera>("Builder::OpenCamera");
  registry.Add<Builder::RampCameraForward>("Builder::RampCameraForward");
  registry.Add<Vantor::AdjustCamera>("Vantor::AdjustCamera");
  registry.Add<Vantor::AdjustCameraY>("Vantor::AdjustCameraY");
  registry.Add<Vantor::Help>("Vantor::Help");
}
