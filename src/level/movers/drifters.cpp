// Movers that follow a rule of their own and pay the player no heed.

#include "controller/package_settings.h"
#include "core/game_manager.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "level/movers/components.h"

using Engine::Vec2;

namespace {

// Moves steadily along x.
class Run final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Run>& schema) { schema.Field("speed", &Run::speed); }

 private:
  void OnPhysicsStep() override { Object().SetPosition(Position2D() + Vec2(speed * DeltaTime(), 0)); }

  float speed = 500;
};

}  // namespace

namespace Builder {
namespace {

// Moves steadily along y.
class Vscroll final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Vscroll>& schema) { schema.Field("speed", &Vscroll::speed); }

 private:
  void OnUpdate() override { Object().SetPosition(Position2D() + Vec2(0, speed * DeltaTime())); }

  float speed = 0;
};

// Drifts left, rising and falling in straight lines.
class ZigZag final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ZigZag>& schema) {
    schema.Field("verticality", &ZigZag::verticality)
        .Field("horizontalSpeed", &ZigZag::horizontalSpeed)
        .Field("verticalForce", &ZigZag::verticalForce);
  }

 private:
  void OnStart() override {
    minY = Position().y;
    maxY = minY + verticality;
  }

  void OnUpdate() override {
    const float y = Position().y;
    const float x = Position().x - (y < minY ? 0 : horizontalSpeed * DeltaTime());
    if (y < minY || y > maxY) {
      direction = y < minY ? 1 : -1;
      Object().SetPosition(Vec2(x, std::clamp(y, minY, maxY)));
    } else {
      Object().SetPosition(Vec2(x, y + direction * verticalForce * DeltaTime()));
    }
  }

  float verticality = 120, horizontalSpeed = 100, verticalForce = 100;
  float maxY = 0, minY = 0, direction = 1;
};

// Sways from side to side.
class RubberBand final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<RubberBand>& schema) {
    schema.Field("horizontalSpeed", &RubberBand::horizontalSpeed).Field("frequency", &RubberBand::frequency);
  }

 private:
  void OnUpdate() override {
    constexpr float STRETCH = -10;
    Object().SetPosition(Position2D() +
                         Vec2(std::sin(Now() * frequency) * STRETCH * horizontalSpeed * DeltaTime(), 0));
  }

  float horizontalSpeed = 100, frequency = 10;
};

// Hops at intervals to a random point of a grid within its parent.
class JumpAround final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<JumpAround>& schema) {
    schema.Field("max", &JumpAround::max)
        .Field("min", &JumpAround::min)
        .Field("step", &JumpAround::step)
        .Field("timing", &JumpAround::timing)
        .Field("active", &JumpAround::active)
        .Field("initialPause", &JumpAround::initialPause)
        .Rule("expected a step above 0 on both axes",
              [](auto& self) { return self.step.x > 0 && self.step.y > 0; });
  }

  static float GetRandom(float least, float most, float grid) {
    return std::floor(Engine::Random().Range(least, most) / grid) * grid;
  }

 private:
  void OnStart() override {
    _timing = timing;
    newPosition = {0, 0, Object().LocalPosition().z};
  }

  void OnUpdate() override {
    if (initialPause > 0) {
      initialPause -= DeltaTime();
      return;
    }
    if (!active) return;
    timing -= DeltaTime();
    if (timing > 0) return;
    timing = _timing;
    newPosition.x = GetRandom(min.x, max.x, step.x);
    newPosition.y = GetRandom(min.y, max.y, step.y);
    Object().SetLocalPosition(newPosition);
  }

  Vec2 max, min, step{1, 1};
  // Counts down to the next jump; its scene value, kept in `_timing`, is the period.
  float timing = 0;
  bool active = true;
  float initialPause = 0;
  float _timing = 0;
  Engine::Vec3 newPosition;
};

// Keeps its object at the height of the level's ground line as it travels right.
class GroundAlign final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<GroundAlign>& schema) {
    schema.Field("relative", &GroundAlign::relative)
        .Field("offset", &GroundAlign::offset)
        .Field("setManually", &GroundAlign::setManually)
        .Operation("SetYPosition", &GroundAlign::SetYPosition);
  }

  // Takes the last ground point that lies before x.
  void SetNextPoint(float x) {
    std::optional<Vec2> passed;
    for (const Vec2& point : Vantor::Game().groundPoints) {
      if (point.x < x) passed = point;
    }
    // Once for each point, or a relative height would be added in every frame.
    if (passed && std::exchange(nextPoint, passed) != passed && !setManually) SetYPosition();
  }

  void SetYPosition() {
    if (nextPoint)
      Object().SetPosition(Vec2(Position().x, nextPoint->y + offset + (relative ? Position().y : 0)));
  }

 private:
  void OnLateUpdate() override { SetNextPoint(Position().x); }

  bool relative = false, setManually = false;
  float offset = 0;

  std::optional<Vec2> nextPoint;
};

}  // namespace
}  // namespace Builder

namespace Vantor {
namespace {

// Rises from `bottom` to `top` over and over, swaying.
class Float final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Float>& schema) {
    schema.Field("top", &Float::top)
        .Field("bottom", &Float::bottom)
        .Field("drift", &Float::drift)
        .Field("driftSpeed", &Float::driftSpeed)
        .Field("speed", &Float::speed);
  }

 private:
  static constexpr float LEAST_SWAY = 0.000001f;

  void OnStart() override {
    _drift = drift;
    drift = LEAST_SWAY;
    Run(DelayedStart());
  }

  Engine::Routine DelayedStart() {
    co_await Engine::Seconds(1);
    newPosition = Vec2(Position().x, bottom);
    started = true;
  }

  void OnUpdate() override {
    if (!started) return;
    if (Position().y < top) {
      newPosition.y += speed * DeltaTime();
    } else {
      newPosition.y = bottom;
    }
    if (driftSpeed != 0) {
      const bool growing = drift < 0 ? drift > 1 - _drift : drift < _drift;
      drift = growing ? drift + Engine::Sign(drift) * driftSpeed * DeltaTime()
                      : -Engine::Sign(drift) * LEAST_SWAY;
      newPosition.x = Position().x + drift;
    }
    Object().SetPosition(newPosition);
  }

  float top = 0, bottom = 0;
  // Its scene value, kept in `_drift`, is the largest sideways step in a frame; from then on, this frame's.
  float drift = 0;
  float driftSpeed = 0, speed = 300;

  Vec2 newPosition;
  float _drift = 0;
  bool started = false;
};

// Rises to `top`, and takes the player up while he is in its trigger.
class Balloon final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Balloon>& schema) {
    schema.Order(KzOrder::CARRIER - 1)
        .Field("top", &Balloon::top)
        .Field("speed", &Balloon::speed)
        .Operation("SetEnabled", &Balloon::SetEnabled);
  }

 private:
  void OnTriggerEnter(Engine::Collider& other) override { movePlayer |= other.HasTag(Tags::PLAYER); }
  void OnTriggerExit(Engine::Collider& other) override { movePlayer &= !other.HasTag(Tags::PLAYER); }

  void OnPhysicsStep() override {
    if (Position().y >= top) return;
    const Vec2 rise(0, speed * DeltaTime());
    if (movePlayer && Game().player) Game().player->Move(rise);
    Object().Move(rise);
  }

  float top = 0, speed = 300;
  bool movePlayer = false;
};

// Hops left to `endPointX`, and starts again. Its speeds are units a frame.
class Bike final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Bike>& schema) {
    schema.Field("bouncePointY", &Bike::bouncePointY)
        .Field("endPointX", &Bike::endPointX)
        .Field("speedX", &Bike::speedX)
        .Field("speedY", &Bike::speedY)
        .Field("gravity", &Bike::gravity);
  }

 private:
  void OnStart() override {
    originalPosition = Position2D();
    dropSpeed = speedY;
  }

  // Its steps are per frame, so it rolls on through a pause too.
  void OnUpdate() override {
    const Vec2 place = (Position().x < endPointX ? originalPosition : Position2D()) - Vec2(speedX, speedY);
    Object().SetPosition(place);
    speedY += (speedY > 0 ? gravity : -gravity) * DeltaTime();
    if (place.y > originalPosition.y) {
      speedY = -dropSpeed;
    } else if (place.y < bouncePointY) {
      Engine::Audio().Play("Movement");
      speedY = dropSpeed;
    }
  }

  float bouncePointY = 0, endPointX = 0;
  float speedX = 5, speedY = -5, gravity = 5;

  Vec2 originalPosition;
  float dropSpeed = 0;
};

// Keeps its place in the world, whatever its parent does.
class StayPut final : public Engine::Component {
  void OnWake() override { originalPosition = Position2D(); }
  void OnUpdate() override { Object().SetPosition(originalPosition); }

  Vec2 originalPosition;
};

// Marks the two heights of a descent; its own stands in for one that is left at 0.
class Descend final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Descend>& schema) {
    schema.Field("highPoint", &Descend::highPoint).Field("lowPoint", &Descend::lowPoint);
  }

 private:
  void OnStart() override {
    if (highPoint == 0) {
      highPoint = Position().y;
    } else if (lowPoint == 0) {
      lowPoint = Position().y;
    }
  }

  float highPoint = 0, lowPoint = 0;
};

}  // namespace
}  // namespace Vantor

void RegisterDrifters(Engine::Registry& registry) {
  registry.Add<Run>("Run");
  registry.Add<Builder::GroundAlign>("Builder::GroundAlign");
  registry.Add<Builder::JumpAround>("Builder::JumpAround");
  registry.Add<Builder::RubberBand>("Builder::RubberBand");
  registry.Add<Builder::Vscroll>("Builder::Vscroll");
  registry.Add<Builder::ZigZag>("Builder::ZigZag");
  registry.Add<Vantor::Balloon>("Vantor::Balloon");
  registry.Add<Vantor::Bike>("Vantor::Bike");
  registry.Add<Vantor::Descend>("Vantor::Descend");
  registry.Add<Vantor::Float>("Vantor::Float");
  registry.Add<Vantor::StayPut>("Vantor::StayPut");
}
