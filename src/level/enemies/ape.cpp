// The ape who ends a level: the figure that lets him out, his rhythm of throws, and what arms them.

#include "core/names.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "level/enemies/components.h"
#include "level/enemies/figure.h"
#include "level/enemies/patrol.h"
#include "level/hazards/throwers.h"

namespace Vantor {
namespace {

// A figure that blows up as the player comes, and lets the ape out.
class Kong final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Kong>& schema) {
    schema.Field("offset", &Kong::offset)
        .Field("levelEndPanel", &Kong::levelEndPanel)
        .Operation("SpawnKong", &Kong::SpawnKong);
  }

  void SpawnKong() {
    kong = &Engine::Scenes().Instantiate("Prefab/Kong", kongPosition);
    kong->Get<EnemyPatrol2D>()->levelEndPanel = levelEndPanel;
  }

 private:
  void OnStart() override {
    anim = Get<Engine::Animator>();
    kongPosition = Position() + Engine::Vec3(offset, 0);
  }

  void OnTriggerEnter(Engine::Collider& other) override {
    if (other.HasTag(Tags::PLAYER)) Builder::SetAnimatorBool(anim, "Blow", true);
  }

  Engine::Vec2 offset;
  // Handed to the ape, whose death then ends the level.
  Engine::Ref<Engine::SceneObject> levelEndPanel;

  Engine::Ref<Engine::SceneObject> kong;
  Engine::Ref<Engine::Animator> anim;
  Engine::Vec3 kongPosition;
};

// The ape's rhythm: he stops his patrol to throw, and his animation tells him when he is done.
class KongThrow final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<KongThrow>& schema) {
    schema.Field("frequency", &KongThrow::frequency, Engine::Positive())
        .Operation("DoneThrow", &KongThrow::DoneThrow);
  }

  void DoneThrow() {
    if (enemy) enemy->StartMovement();
    Builder::SetAnimatorBool(anim, "Pause", false);
  }

 private:
  void OnStart() override {
    anim = Get<Engine::Animator>();
    enemy = Get<EnemyPatrol2D>();
    blaster = Get<GhettoBlastr>();
    _frequency = frequency;
  }

  void OnUpdate() override {
    if (blaster) blaster->facingLeft = Object().LocalScale().x > 0;
    if (frequency <= 0) {
      Builder::SetAnimatorBool(anim, "Throwing", true);
      if (enemy) enemy->StopMovement();
      frequency = _frequency;
    } else {
      Builder::SetAnimatorBool(anim, "Throwing", false);
      frequency -= DeltaTime();
    }
  }

  // Counts down to the next throw; its scene value, kept in `_frequency`, is the period.
  float frequency = 3;
  Engine::Ref<Engine::Animator> anim;
  Engine::Ref<EnemyPatrol2D> enemy;
  float _frequency = 3;
  Engine::Ref<GhettoBlastr> blaster;
};

// An area that arms the ape's thrower.
class KongTrigger final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<KongTrigger>& schema) { schema.Field("kong", &KongTrigger::kong); }

 private:
  void OnTriggerEnter(Engine::Collider& other) override {
    if (!kong || !other.HasTag(Tags::PLAYER)) return;
    if (const auto blaster = kong->Get<GhettoBlastr>()) blaster->triggered = true;
  }

  Engine::Ref<Engine::SceneObject> kong;
};

}  // namespace
}  // namespace Vantor

void RegisterApe(Engine::Registry& registry) {
  registry.Add<Vantor::Kong>("Vantor::Kong");
  registry.Add<Vantor::KongThrow>("Vantor::KongThrow");
  registry.Add<Vantor::KongTrigger>("Vantor::KongTrigger");
}
