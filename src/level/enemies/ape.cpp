#include "level/enemies/ape.h"

#include "core/names.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "level/enemies/figure.h"
#include "level/enemies/patrol.h"
#include "level/hazards/throwers.h"

namespace Vantor {

void Kong::Describe(Engine::Schema<Kong>& schema) {
  schema.Field("offset", &Kong::offset)
      .Field("levelEndPanel", &Kong::levelEndPanel)
      .Operation("SpawnKong", &Kong::SpawnKong);
}

void Kong::OnTriggerEnter(Engine::Collider& other) {
  if (other.HasTag(Tags::PLAYER)) Builder::SetAnimatorBool(Get<Engine::Animator>(), "Blow", true);
}

void Kong::SpawnKong() {
  const Engine::SceneObject& ape = Engine::Scenes().Instantiate("Prefab/Kong", kongPosition);
  ape.Get<EnemyPatrol2D>()->levelEndPanel = levelEndPanel;
}

void KongThrow::Describe(Engine::Schema<KongThrow>& schema) {
  schema.Field("frequency", &KongThrow::frequency, Engine::Positive())
      .Operation("DoneThrow", &KongThrow::DoneThrow);
}

void KongThrow::OnUpdate() {
  if (const auto blaster = Get<GhettoBlastr>()) blaster->facingLeft = Object().LocalScale().x > 0;
  const bool due = timeLeft <= 0;
  timeLeft = due ? frequency : timeLeft - DeltaTime();
  Builder::SetAnimatorBool(Get<Engine::Animator>(), "Throwing", due);
  if (const auto patrol = Get<EnemyPatrol2D>(); patrol && due) patrol->StopMovement();
}

void KongThrow::DoneThrow() {
  if (const auto patrol = Get<EnemyPatrol2D>()) patrol->StartMovement();
  Builder::SetAnimatorBool(Get<Engine::Animator>(), "Pause", false);
}

void KongTrigger::Describe(Engine::Schema<KongTrigger>& schema) { schema.Field("kong", &KongTrigger::kong); }

void KongTrigger::OnTriggerEnter(Engine::Collider& other) {
  if (!kong || !other.HasTag(Tags::PLAYER)) return;
  if (const auto blaster = kong->Get<GhettoBlastr>()) blaster->triggered = true;
}

}  // namespace Vantor
