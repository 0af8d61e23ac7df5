// The two platforms that go to and fro between two points.

#include "engine/audio/audio.h"
#include "level/platforms/bounce.h"
#include "level/platforms/components.h"
#include "level/platforms/passenger_platform.h"

namespace {

using Engine::Vec2;

// Travels along one axis or both. It turns round only when it stands exactly on an end, which it is put back
// on in the step after it has overshot.
class Shuttle : public Builder::PassengerPlatform {
 public:
  static void Describe(Engine::Schema<Shuttle>& schema) {
    schema.Inherit<PassengerPlatform>()
        .Field("initialDelay", &Shuttle::initialDelay)
        .Field("startPoint", &Shuttle::startPoint)
        .Field("endPoint", &Shuttle::endPoint)
        .Field("vertical", &Shuttle::vertical)
        .Field("horizontal", &Shuttle::horizontal);
  }

 protected:
  using PassengerPlatform::PassengerPlatform;

  void FindReversals() {
    reversed[X] |= horizontal && endPoint.x < Position().x;
    reversed[Y] |= vertical && endPoint.y < Position().y;
  }

  float initialDelay = 0;
  Vec2 startPoint, endPoint;
  bool vertical = false, horizontal = false;

 private:
  enum Axis { X, Y };

  // Counts a pause down by the step, and tells whether it is still running.
  virtual bool Pausing() = 0;
  // Tells whether to turn round and go on with the step.
  virtual bool OnAtEnd() { return true; }
  virtual void OnPutBack() {}

  // It travels by the smoothed frame time, whatever the length of the step.
  void OnPhysicsStep() final {
    if (AwaitingPassenger() || Pausing()) return;
    const float travel = speed * SmoothDeltaTime();
    if (vertical) Move(Y, travel);
    if (horizontal) Move(X, travel);
  }

  void Move(Axis axis, float travel) {
    Vec2 place = Position2D();
    const float position = place[axis], start = startPoint[axis], end = endPoint[axis];
    const float forward = reversed[axis] ? -1 : 1;
    if (position == start) {
      direction = forward;
    } else if (position == end) {
      if (!OnAtEnd()) return;
      direction = -forward;
    }

    const bool beyondEnd = (position - end) * forward > 0, beforeStart = (position - start) * forward < 0;
    place[axis] = beyondEnd ? end : beforeStart ? start : position + travel * direction;
    Object().SetPosition(place);
    if (beyondEnd || beforeStart) OnPutBack();
  }

  float direction = 1;
  std::array<bool, 2> reversed{};
};

}  // namespace

namespace Builder {
namespace {

// Pauses at its far end only. Its points are offsets from where it stands.
class MovingPlatform final : public Shuttle {
 public:
  MovingPlatform() : Shuttle(400, 2) {}
  static void Describe(Engine::Schema<MovingPlatform>& schema) {
    schema.Inherit<Shuttle>()
        .Field("returnAfterRun", &MovingPlatform::returnAfterRun)
        .Operation("WaitToSetup", &MovingPlatform::WaitToSetup);
  }

  void Setup(float vel, float timing, Vec2 fromPoint, Vec2 toPoint, bool moving) {
    waitForPassenger = !moving;
    startPoint = (fromPoint == Vec2() ? startPoint : fromPoint) + Position2D();
    endPoint = (toPoint == Vec2() ? endPoint : toPoint) + Position2D();
    if (startPoint.x == endPoint.x || startPoint.y == endPoint.y) {
      vertical = startPoint.x == endPoint.x;
      horizontal = !vertical;
    }
    FindReversals();
    initialDelay += timing;
    if (vel != SAME_SPEED) speed = vel;
    pausing = moving;
    // `pause` is the count-down: set up again in a pause, it keeps what is left of it at every end.
    _pause = pause;
    pause = initialDelay + pause;
  }

  Engine::Routine WaitToSetup(float seconds) {
    co_await Engine::Seconds(seconds);
    OnStart();
  }

 private:
  // Passing its own delay as the timing doubles it, which levels are timed by.
  void OnStart() override {
    Setup(speed, initialDelay, startPoint, endPoint, !waitForPassenger);
    bounce = Get<Builder::Bounce>();
  }

  bool Pausing() override {
    if (pausing && pause >= 0) {
      pause -= DeltaTime();
      return true;
    }
    pausing = false;
    pause = _pause;
    return false;
  }

  bool OnAtEnd() override {
    if (returnAfterRun) {
      Object().SetPosition(startPoint);
      return false;
    }
    if (std::exchange(initialDelay, 0) > 0) return true;
    pausing = true;
    if (InView()) Engine::Audio().Play("Catch");
    return true;
  }

  bool returnAfterRun = false;
  bool pausing = false;
  float _pause = 0;
};

}  // namespace
}  // namespace Builder

namespace Vantor {
namespace {

// Pauses at both ends, in silence.
class MovingPlatform final : public Shuttle {
 public:
  MovingPlatform() : Shuttle(200, 2) {}
  static void Describe(Engine::Schema<MovingPlatform>& schema) {
    schema.Inherit<Shuttle>()
        .Field("relative", &MovingPlatform::relative)
        .Field("addInitialDelay", &MovingPlatform::addInitialDelay);
  }

 private:
  void OnStart() override {
    _pause = addInitialDelay ? pause + initialDelay : pause - initialDelay;
    if (relative) {
      startPoint += Position2D();
      endPoint += Position2D();
    } else if (startPoint != Vec2()) {
      Object().SetPosition(startPoint);
    } else {
      startPoint = Position2D();
    }
    FindReversals();
  }

  bool Pausing() override {
    if (_pause < 0) return false;
    _pause -= DeltaTime();
    return true;
  }

  void OnPutBack() override { _pause = pause; }

  bool relative = false;
  bool addInitialDelay = true;
  // The count-down of the pause under way.
  float _pause = 0;
};

}  // namespace
}  // namespace Vantor

void RegisterMovingPlatforms(Engine::Registry& registry) {
  registry.Add<Builder::MovingPlatform>("Builder::MovingPlatform");
  registry.Add<Vantor::MovingPlatform>("Vantor::MovingPlatform");
}
