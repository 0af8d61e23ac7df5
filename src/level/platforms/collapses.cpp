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
  void OnTriggerEnter(Engine::Collider& other) override {
    if (other.HasTag(Tags::PLAYER) && !std::exchange(started, true)) Run(WaitToFall());
  }

  Engine::Routine WaitToFall() {
    const ObjectRef falling = fallee ? fallee : Object();
    Engine::Audio().Play("Fall");
    co_await Engine::Seconds(delay);
    for (float velocity = 0, fallen = 0; fallen < fallLength && falling;) {
      velocity += fallingPower * DeltaTime();
      fallen += velocity * DeltaTime();
      falling->SetPosition(falling->Position2D() - Engine::Vec2(0, velocity * DeltaTime()));
      co_await Engine::NextFrame();
    }
  }

  float delay = 0.1f;
  float fallingPower = 600;
  float fallLength = 1500;
  ObjectRef fallee;  // Its own object, unless it is set.

  bool started = false;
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
