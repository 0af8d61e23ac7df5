// Movers that bear down on the player: waves, swoops, hops and dives.

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "level/base.h"
#include "level/movers/components.h"

namespace Builder {
namespace {

using Engine::Vec2;
using Engine::Vec3;

constexpr float READY_SECONDS = 1;

// Drifts to its left in a wave while the player is about.
class SineMovement final : public Base {
 public:
  static void Describe(Engine::Schema<SineMovement>& schema) {
    using Self = SineMovement;
    schema.Field("distance", &Self::distance)
        .Field("speed", &Self::speed)
        .Field("frequency", &Self::frequency)
        .Field("magnitude", &Self::magnitude)
        .Field("topTriggerDistance", &Self::topTriggerDistance)
        .Field("bottomTriggerDistance", &Self::bottomTriggerDistance)
        .Field("bottomPause", &Self::bottomPause);
  }

  void Ready() override {
    pos = Position();
    SetNotWaiting();
    nearBottom = pos.y - magnitude + bottomTriggerDistance;
    nearTop = pos.y + magnitude - topTriggerDistance;
    bottom = pos.y - magnitude + 1;
  }

 private:
  static constexpr float LEFT_BEHIND = 2000;

  void OnStart() override {
    axis = Object().Up();
    ReadyIn(READY_SECONDS);
    anim = Get<Engine::Animator>();
    _bottomPause = bottomPause;
  }

  void OnUpdate() override {
    if (Waiting() || !NearPlayer(distance) || PastPlayer(LEFT_BEHIND)) return;
    pos -= Vec3(Object().Right() * (DeltaTime() * speed), 0);
    if (bottomPause > 0 && Position().y <= bottom) {
      bottomPause -= DeltaTime();
    } else {
      bottomPause = _bottomPause;
      Object().SetPosition(pos + Vec3(axis * (std::sin(Now() * frequency) * magnitude), 0));
    }

    if (anim && bottomTriggerDistance > 0) anim->SetBool("Bottom", Position().y <= nearBottom);
    if (anim && topTriggerDistance > 0) anim->SetBool("Top", Position().y >= nearTop);
  }

  float distance = 800;
  float speed = 5, frequency = 20, magnitude = 0.5f;
  // The last counts down each rest at the bottom; its scene value, kept in `_bottomPause`, is every rest.
  float topTriggerDistance = 0, bottomTriggerDistance = 0, bottomPause = 0;

  Vec2 axis;
  Vec3 pos;
  float nearBottom = 0, nearTop = 0;
  Engine::Ref<Engine::Animator> anim;
  float _bottomPause = 0, bottom = 0;
};

// Swoops left down to `lowPoint`, climbs on as far as `highPoint`, and flies back level, pausing at each
// corner.
class TriangleMovement final : public Base {
 public:
  static void Describe(Engine::Schema<TriangleMovement>& schema) {
    using Self = TriangleMovement;
    schema.Field("originPoint", &Self::originPoint)
        .Field("lowPoint", &Self::lowPoint)
        .Field("highPoint", &Self::highPoint)
        .Field("speed", &Self::speed, Engine::Positive())
        .Field("pause", &Self::pause)
        .Rule("expected a low point with neither number 0",
              [](auto& self) { return self.lowPoint.x * self.lowPoint.y != 0; });
  }

  void Ready() override {
    originPoint += Position2D();
    Object().SetPosition(originPoint);
    lowPoint += originPoint;
    highPoint += originPoint;
  }

 private:
  void OnStart() override {
    _pause = pause;
    ratio = std::abs(lowPoint.x / lowPoint.y);
    ReadyIn(READY_SECONDS);
  }

  // Down and left to the low point, up and left to past the high point, then straight back, resting between.
  void OnUpdate() override {
    pause -= DeltaTime();
    if (pause > 0 || Waiting()) return;
    const float d = DeltaTime();
    Vec2 newPosition = Position2D();
    if (movingLow) {
      newPosition += Vec2(-speed * d * ratio, -speed * d / ratio);
      if (newPosition.x >= lowPoint.x && newPosition.y >= lowPoint.y)
        return Object().SetPosition(newPosition);
      movingLow = false;
      movingHigh = true;
    } else if (movingHigh) {
      newPosition += Vec2(-speed * d * ratio, speed * d / ratio);
      if (newPosition.x > highPoint.x) return Object().SetPosition(newPosition);
      movingHigh = false;
      movingBack = true;
    } else if (movingBack) {
      newPosition.x += speed * d * ratio;
      if (newPosition.x < originPoint.x) return Object().SetPosition(newPosition);
      movingBack = false;
      movingLow = true;
    }
    pause = _pause;
  }

  // The three points are offsets until it is ready, and places from then on.
  Vec2 originPoint, lowPoint{-1, -1}, highPoint;
  float speed = 300, pause = 0;

  bool movingLow = true, movingHigh = false, movingBack = false;
  float _pause = 0, ratio = 1;
};

// Travels left in bursts, and leaves the hop between them to its animation.
class FakeBounce final : public Base {
 public:
  static void Describe(Engine::Schema<FakeBounce>& schema) {
    schema.Field("horizontalSpeed", &FakeBounce::horizontalSpeed)
        .Field("pause", &FakeBounce::pause)
        .Field("sound", &FakeBounce::sound);
  }

 private:
  static constexpr float SHORTEST_HOP = 0.2f;

  void OnStart() override {
    bottom = Position().y;
    _pause = pause;
    anim = Get<Engine::Animator>();
  }

  void OnUpdate() override {
    if (pause > 0) {
      pause -= DeltaTime();
      if (anim) anim->SetBool("Bottom", true);
      return;
    }
    duration += DeltaTime();
    Vec2 newPos = Position2D();
    newPos.x -= horizontalSpeed * DeltaTime();
    Object().SetPosition(newPos);
    if (anim) anim->SetBool("Bottom", false);
    if (std::abs(Position().y - bottom) > 1 || duration - lastBottom <= SHORTEST_HOP) return;
    lastBottom = duration;
    pause = _pause;
    if (anim) anim->SetBool("Bottom", true);
    if (!sound.empty() && NearView()) Engine::Audio().Play(sound);
  }

  float horizontalSpeed = 300;
  // Counts down each rest between hops; its scene value, kept in `_pause`, is every rest.
  float pause = 0.1f;
  Engine::SoundName sound;

  float bottom = 0, _pause = 0;
  Engine::Ref<Engine::Animator> anim;
  float duration = 0, lastBottom = 0;
};

// After `delay` seconds in view it dives, swaying between two bounds, and is gone `ttl` seconds later.
class Dive final : public Base {
 public:
  static void Describe(Engine::Schema<Dive>& schema) {
    schema.Field("delay", &Dive::delay)
        .Field("speed", &Dive::speed)
        .Field("minX", &Dive::minX)
        .Field("maxX", &Dive::maxX)
        .Field("ttl", &Dive::ttl, Engine::Positive())
        .Field("direction", &Dive::direction)
        .Field("soundFx", &Dive::soundFx)
        .Rule("expected minX to be no more than maxX", [](auto& self) { return self.minX <= self.maxX; });
  }

 private:
  // It counts its delay only in view; once it dives, `ttl` counts up from below 0 to its end.
  void OnUpdate() override {
    if (InView()) {
      delay -= DeltaTime();
      if (delay <= 0 && ttl > 0) {
        Engine::Audio().Play(soundFx);
        ttl = -ttl;
        minX += Position().x;
        maxX += Position().x;
        x = Position().x;
      }
    }
    if (ttl < 0) Plunge();
  }

  void Plunge() {
    if (minX <= x && x <= maxX) {
      x += direction * DeltaTime() * speed;
    } else {
      direction = -direction;
      x = x < minX ? minX : maxX;
    }
    Object().SetPosition(Vec2(x, Position().y - DeltaTime() * speed));
    ttl += DeltaTime();
    if (ttl >= 0) Object().Destroy();
  }

  float delay = 1, speed = 2;
  float minX = 0, maxX = 0;
  float ttl = 4, direction = 1;
  Engine::SoundName soundFx = "Fall";

  float x = 0;
};

}  // namespace
}  // namespace Builder

void RegisterSwoopers(Engine::Registry& registry) {
  registry.Add<Builder::Dive>("Builder::Dive");
  registry.Add<Builder::FakeBounce>("Builder::FakeBounce");
  registry.Add<Builder::SineMovement>("Builder::SineMovement");
  registry.Add<Builder::TriangleMovement>("Builder::TriangleMovement");
}
