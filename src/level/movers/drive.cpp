#include "controller/package_settings.h"
#include "core/names.h"
#include "engine/physics/collider.h"
#include "level/interfaces.h"
#include "level/movers/components.h"

namespace Vantor {
namespace {

// Drives to an x: at once or when triggered, and with a `restartPause` again and again.
class Drive final : public Engine::Component, public ITriggerable {
 public:
  static void Describe(Engine::Schema<Drive>& schema) {
    schema.Order(KzOrder::CARRIER - 1)
        .Field("stopPoint", &Drive::stopPoint)
        .Field("speed", &Drive::speed)
        .Field("endSpeed", &Drive::endSpeed)
        .Field("acceleration", &Drive::acceleration)
        .Field("initialPause", &Drive::initialPause)
        .Field("restartPause", &Drive::restartPause)
        .Field("useTrigger", &Drive::useTrigger)
        .Field("backAndForth", &Drive::backAndForth)
        .Operation("Trigger", &Drive::Trigger)
        .Operation("Stop", &Drive::Stop);
  }

  void Trigger() override {
    restartPause = 0;
    triggered = true;
  }
  // Only further runs are called off.
  void Stop() { doNotRestart = true; }

  bool Ready() const {
    return (useTrigger ? triggered : initialPause <= 0 && notMoved) || (Restart() && restartPause <= 0);
  }
  bool Restart() const { return !doNotRestart && _restartPause != 0; }

 private:
  void OnStart() override {
    startPoint = Position();
    newPosition = Position2D();
    _restartPause = restartPause;
    right = startPoint.x < stopPoint;
  }

  // It holds its object at the place it has reached, every step.
  void OnPhysicsStep() override {
    if (initialPause >= 0) {
      initialPause -= DeltaTime();
    } else if (Restart() && !moving) {
      restartPause -= DeltaTime();
    }

    const float x = Position().x;
    if ((moving || Ready()) && (right ? x < stopPoint : x > stopPoint)) {
      moving = true;
      doNotRestart |= useTrigger;
      newPosition.x += (right ? speed : -speed) * DeltaTime();
    } else if (std::exchange(moving, false)) {
      EndRun();
    }
    Object().SetPosition(newPosition);
    if (moving && speed < endSpeed) speed += acceleration * DeltaTime();
  }

  void EndRun() {
    notMoved = false;
    if (!Restart()) return;
    restartPause = _restartPause;
    if (!backAndForth) {
      newPosition = Engine::Vec2(startPoint);
      return;
    }
    std::swap(stopPoint, startPoint.x);
    right = !right;
  }

  float stopPoint = 0;
  float speed = 500, endSpeed = -1, acceleration = 1;
  // The second counts down the pause before each further run; its scene value is kept in `_restartPause`.
  float initialPause = 0, restartPause = 0;
  bool useTrigger = false, backAndForth = false;

  Engine::Vec3 startPoint;
  Engine::Vec2 newPosition;
  float _restartPause = 0;
  bool right = false, triggered = false, notMoved = true, moving = false, doNotRestart = false;
};

// An area that calls off a drive's further runs.
class StopDrive final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<StopDrive>& schema) { schema.Field("driver", &StopDrive::driver); }

 private:
  void OnTriggerEnter(Engine::Collider& other) override {
    if (driver && other.HasTag(Tags::PLAYER)) driver->Stop();
  }

  Engine::Ref<Drive> driver;
};

}  // namespace
}  // namespace Vantor

void RegisterDrives(Engine::Registry& registry) {
  registry.Add<Vantor::Drive>("Vantor::Drive");
  registry.Add<Vantor::StopDrive>("Vantor::StopDrive");
}
