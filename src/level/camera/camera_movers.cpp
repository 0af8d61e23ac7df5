// The moves of cut-scene cameras.

#include "engine/render/camera.h"
#include "level/camera/components.h"

using Engine::Vec3;

namespace {

// A dolly: after a wait, each axis travels at its own speed to its own stop.
class CameraTracking final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<CameraTracking>& schema) {
    schema.Field("speed", &CameraTracking::speed)
        .Field("stop", &CameraTracking::stop)
        .Field("wait", &CameraTracking::wait)
        .Field("acceleration", &CameraTracking::acceleration);
  }

 private:
  // A stop of 0 becomes where that axis stands, so it does not move.
  void OnStart() override {
    for (const int axis : {0, 1, 2}) {
      if (stop[axis] == 0) stop[axis] = Position()[axis];
      direction[axis] = glm::sign(stop[axis] - Position()[axis]);
    }
  }

  void OnPhysicsStep() override {
    if (wait > 0) {
      wait -= DeltaTime();
      return;
    }
    Vec3 place = Position();
    for (const int axis : {0, 1, 2}) {
      if (direction[axis] == 0) continue;
      place[axis] += direction[axis] * speed[axis] * DeltaTime();
      if ((stop[axis] - place[axis]) * direction[axis] > 0) continue;
      place[axis] = stop[axis];
      direction[axis] = 0;
    }
    Object().SetPosition(place);
    speed.z *= acceleration;
  }

  Vec3 speed;
  Vec3 stop;  // An axis with 0 stays where it started.
  float wait = 0;
  float acceleration = 1;  // Multiplies the speed in depth at each step.
  Vec3 direction;
};

}  // namespace

namespace Vantor {
namespace {

// Eases the camera beside it so as to hold a target at one point of the picture.
class SmoothCamera final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<SmoothCamera>& schema) {
    schema.Field("dampTime", &SmoothCamera::dampTime, Engine::Positive())
        .Field("horizontalOffset", &SmoothCamera::horizontalOffset)
        .Field("verticalOffset", &SmoothCamera::verticalOffset)
        .Field("minX", &SmoothCamera::minX)
        .Field("maxX", &SmoothCamera::maxX)
        .Field("target", &SmoothCamera::target);
  }

 private:
  void OnStart() override { camera = Get<Engine::Camera>(); }

  void OnUpdate() override {
    if (!camera || !target) return;
    const Vec3 subject = target->Position();
    if (subject.x < minX || subject.x > maxX) return;
    const Vec3 mark =
        camera->ViewportToWorld(Vec3(horizontalOffset, verticalOffset, camera->WorldToViewport(subject).z));
    Object().SetPosition(
        Engine::SmoothDamp(Position(), Position() + subject - mark, velocity, dampTime, DeltaTime()));
  }

  float dampTime = 0.15f;
  float horizontalOffset = 0.5f, verticalOffset = 0.5f;
  float minX = 0, maxX = 0;  // It rests while the target is outside these.
  Engine::Ref<Engine::SceneObject> target;
  Engine::Ref<Engine::Camera> camera;
  Vec3 velocity;
};

// After a pause, widens the field of view of the camera beside it, or with a `direction` below 0 narrows it.
class Zoom final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Zoom>& schema) {
    schema.Field("direction", &Zoom::direction)
        .Field("pause", &Zoom::pause)
        .Field("speed", &Zoom::speed)
        .Field("stopPoint", &Zoom::stopPoint);
  }

 private:
  void OnStart() override { camera = Get<Engine::Camera>(); }

  void OnUpdate() override {
    pause -= DeltaTime();
    if (!camera || pause > 0) return;
    const float way = direction < 0 ? -1 : 1;
    if ((stopPoint - camera->fieldOfView) * way > 0) camera->fieldOfView += way * speed * DeltaTime();
  }

  int direction = 1;
  float pause = 3;
  float speed = 50;
  float stopPoint = 0;
  Engine::Ref<Engine::Camera> camera;
};

// Travels right until it is past `endPoint`.
class Pan final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Pan>& schema) {
    schema.Field("speed", &Pan::speed).Field("endPoint", &Pan::endPoint);
  }

 private:
  void OnUpdate() override {
    if (Position().x <= endPoint) Object().SetPosition(Position2D() + Engine::Vec2(speed * DeltaTime(), 0));
  }

  float speed = 200;
  float endPoint = 0;
};

}  // namespace
}  // namespace Vantor

void RegisterCameraMovers(Engine::Registry& registry) {
  registry.Add<CameraTracking>("CameraTracking");
  registry.Add<Vantor::Pan>("Vantor::Pan");
  registry.Add<Vantor::SmoothCamera>("Vantor::SmoothCamera");
  registry.Add<Vantor::Zoom>("Vantor::Zoom");
}
