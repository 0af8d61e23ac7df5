#include "engine/audio/audio.h"
#include "level/interfaces.h"
#include "level/platforms/bounce.h"
#include "level/platforms/components.h"
#include "level/platforms/passenger_platform.h"

namespace Builder {
namespace {

using Engine::Vec2;

class MovingPlatformPattern;

// Shuttles along a compass direction, pausing at each end. A switch starts its path anew from where it
// stands.
class DiagonalPlatform final : public PassengerPlatform, public ISwitchable {
 public:
  enum class Directions { NW, SW, SE, NE, N, S, E, W };

  DiagonalPlatform() : PassengerPlatform(100, 1) {}
  static void Describe(Engine::Schema<DiagonalPlatform>& schema) {
    using Self = DiagonalPlatform;
    schema.Inherit<PassengerPlatform>()
        .Field("direction", &Self::direction)
        .Field("distance", &Self::distance, Engine::NotNegative())
        .Field("runOnce", &Self::runOnce)
        .Field("sound", &Self::sound)
        .Operation("DoSwitch", &Self::DoSwitch)
        .Operation("WaitToSetup", &Self::WaitToSetup);
  }

  // The distance and the speed count along each axis that it moves on. A pause under way goes on, and what is
  // left of it becomes the pause at each end.
  void Setup(float vel, float length, bool moving) {
    waitForPassenger = !moving;
    pausing = moving;
    // The corners of the path, which it starts from one of.
    const Vec2 here = Position2D(), way = Heading() * length;
    min = here + glm::min(way, Vec2());
    max = here + glm::max(way, Vec2());
    if (vel != SAME_SPEED) speed = vel;
    setup = true;
    _pause = pause;
  }

  void DoSwitch() override { Setup(speed, distance, !waitForPassenger); }

  void SetPattern(float vel, float length, Directions way) {
    direction = way;
    pause = 0;
    runOnce = true;
    max = min = {};
    Setup(vel, length, !waitForPassenger);
  }

  Engine::Routine WaitToSetup(float seconds) {
    co_await Engine::Seconds(seconds);
    DoSwitch();
  }

  void Done();

  Engine::Ref<MovingPlatformPattern> pattern;

 private:
  void OnStart() override {
    DoSwitch();
    bounce = Get<Bounce>();
  }

  // `pause` is the count-down, reloaded from `_pause`.
  void OnPhysicsStep() override {
    if (!setup || AwaitingPassenger()) return;
    if (pausing && pause >= 0) {
      pause -= DeltaTime();
      return;
    }
    if (pausing && !sound.empty() && InView()) Engine::Audio().Play(sound);
    pausing = false;
    pause = _pause;

    const Vec2 at = Position2D(), heading = Heading();
    const bool ended = (heading.x < 0 && at.x < min.x) || (heading.x > 0 && at.x > max.x) ||
                       (heading.y < 0 && at.y < min.y) || (heading.y > 0 && at.y > max.y);
    if (!ended) return Object().SetPosition(at + heading * (speed * DeltaTime()));
    // At the end of a pattern's leg it stops where it is, so legs that close a loop may still drift.
    if (runOnce) return Done();
    Object().SetPosition(Vec2(heading.x < 0 ? min.x : max.x, heading.y < 0 ? min.y : max.y));
    TurnBack();
  }

  void TurnBack() {
    using enum Directions;
    constexpr Directions OPPOSITES[] = {SE, NE, NW, SW, S, N, W, E};
    direction = OPPOSITES[static_cast<size_t>(direction)];
    pausing = true;
  }

  Vec2 Heading() const {
    constexpr Vec2 HEADINGS[] = {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}, {0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    return HEADINGS[static_cast<size_t>(direction)];
  }

  Directions direction = Directions::NW;
  float distance = 0;
  bool runOnce = false;
  Engine::SoundName sound;

  bool setup = false, pausing = false;
  Vec2 max, min;
  float _pause = 0;

  friend class MovingPlatformPattern;
};

// Drives the diagonal platform beside it along a list of legs.
class MovingPlatformPattern final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<MovingPlatformPattern>& schema) {
    using Self = MovingPlatformPattern;
    schema.Field("directions", &Self::directions)
        .Field("distances", &Self::distances)
        .Field("speeds", &Self::speeds)
        .Field("pauses", &Self::pauses)
        .Field("cycle", &Self::cycle)
        .Field("current", &Self::current, Engine::NotNegative())
        .Rule("expected a distance and a speed for each direction, and a pause for each or for none",
              [](auto& self) {
                const size_t legs = self.directions.size();
                return self.distances.size() == legs && self.speeds.size() == legs &&
                       (self.pauses.empty() || self.pauses.size() == legs);
              })
        .Rule("expected 'current' to be one of the legs", [](auto& self) { return !self.Ended(); })
        .Rule("expected a Builder::DiagonalPlatform beside it",
              [](const Self& self) { return bool(self.Get<DiagonalPlatform>()); });
  }

  // The leg sets off after one step, and never waits for a passenger.
  void Setup(int index) {
    const auto leg = static_cast<size_t>(index);
    platform->SetPattern(speeds[leg], distances[leg], directions[leg]);
    platform->direction = directions[leg];
    platform->Setup(speeds[leg], distances[leg], true);
  }

  // The end of a leg. One that a switch has added after the last leads nowhere.
  void Done() {
    if (Ended()) return;
    const float pause = pauses.empty() ? 0 : pauses[static_cast<size_t>(current)];
    ++current;
    if (Ended() && cycle) current = 0;
    if (!Ended()) Run(DelayedSetup(pause));
  }

 private:
  void OnStart() override {
    platform = Get<DiagonalPlatform>();
    platform->pattern = this;
    Setup(current);
  }

  Engine::Routine DelayedSetup(float seconds) {
    if (seconds > 0) co_await Engine::Seconds(seconds);
    if (!Ended()) Setup(current);
  }

  bool Ended() const { return current >= std::ssize(directions); }

  std::vector<DiagonalPlatform::Directions> directions;
  std::vector<float> distances, speeds, pauses;
  bool cycle = false;
  int current = 0;

  Engine::Ref<DiagonalPlatform> platform;
};

void DiagonalPlatform::Done() {
  setup = false;
  if (pattern) pattern->Done();
}

}  // namespace
}  // namespace Builder

void RegisterDiagonalPlatforms(Engine::Registry& registry) {
  registry.Add<Builder::DiagonalPlatform>("Builder::DiagonalPlatform");
  registry.Add<Builder::MovingPlatformPattern>("Builder::MovingPlatformPattern");
}
