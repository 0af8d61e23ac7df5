// What gives way when the player comes.

#include "core/names.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "level/platforms/components.h"

namespace Builder {
namespace {

using ObjectRef = Engine::Ref<Engine::SceneObject>;

// Drops away, once, a moment after he enters its trigger.
class FallingPlatform final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<FallingPlatform>& schema) {
    schema.Field("delay", &FallingPlatform::delay)
        .Field("fallingPower", &FallingPlatform::fallingPower, Engine::Positive())
        .Field("fallLength", &FallingPlatform::fallLength)
        .Field("fallee", &FallingPlatform::fallee);
  }

 private:
  void OnStart() override {
    if (!fallee) fallee = &Object();
    startPosition = fallee->Position().y;
  }

  void OnTriggerEnter(Engine::Collider& other) override {
    if (other.HasTag(Tags::PLAYER) && !std::exchange(started, true)) Run(WaitToFall());
  }

  Engine::Routine WaitToFall() {
    Engine::Audio().Play("Fall");
    co_await Engine::Seconds(delay);
    fall = true;
  }

  // It comes to rest once it has fallen its length below where it started.
  void OnUpdate() override {
    if (!fall || !fallee) return;
    velocity -= fallingPower * DeltaTime();
    Engine::Vec2 current = fallee->Position2D();
    current.y += velocity * DeltaTime();
    fallee->SetPosition(current);
    if (std::abs(startPosition - current.y) >= fallLength) fall = false;
  }

  float delay = 0.1f;
  float fallingPower = 600;
  float fallLength = 1500;
  bool fall = false;
  ObjectRef fallee;  // Its own object, unless it is set.
  bool started = false;
  float velocity = 0;
  float startPosition = 0;
};

// Hands some bodies over to gravity when he enters.
class AllFallDown final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<AllFallDown>& schema) {
    schema.Field("fallers", &AllFallDown::fallers);
  }

 private:
  void OnTriggerEnter(Engine::Collider& other) override {
    if (!other.HasTag(Tags::PLAYER)) return;
    for (const auto& body : fallers) {
      if (body) body->kinematic = false;
    }
  }

  std::vector<Engine::Ref<Engine::RigidBody>> fallers;
};

}  // namespace
}  // namespace Builder

void RegisterCollapses(Engine::Registry& registry) {
  registry.Add<Builder::AllFallDown>("Builder::AllFallDown");
  registry.Add<Builder::FallingPlatform>("Builder::FallingPlatform");
}
