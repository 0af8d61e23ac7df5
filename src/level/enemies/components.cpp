#include "level/enemies/components.h"

#include "level/enemies/ape.h"
#include "level/enemies/arena.h"
#include "level/enemies/bosses.h"
#include "level/enemies/flying_enemy.h"
#include "level/enemies/jump_on_head.h"
#include "level/enemies/killable.h"
#include "level/enemies/movers.h"
#include "level/enemies/patrol.h"
#include "level/enemies/strikers.h"
#include "level/enemies/wiring.h"

void RegisterEnemyComponents(Engine::Registry& registry) {
  registry.Add<Builder::Arena>("Builder::Arena");
  registry.Add<Builder::Cues>("Builder::Cues");
  registry.Add<Builder::EnemyMoveIntoView>("Builder::EnemyMoveIntoView");
  registry.Add<Builder::FollowAfterPass>("Builder::FollowAfterPass");
  registry.Add<Builder::FollowPlayer>("Builder::FollowPlayer");
  registry.Add<Builder::HorizontalMovement>("Builder::HorizontalMovement");
  registry.Add<Builder::HorrorBoss>("Builder::HorrorBoss");
  registry.Add<Builder::Killable>("Builder::Killable");
  registry.Add<Builder::Movement>("Builder::Movement");
  registry.Add<Builder::PlayerContact>("Builder::PlayerContact");
  registry.Add<Builder::WakeNearPlayer>("Builder::WakeNearPlayer");
  registry.Add<Vantor::BackAndForth>("Vantor::BackAndForth");
  registry.Add<Vantor::BossTrigger>("Vantor::BossTrigger");
  registry.Add<Vantor::EnemyPatrol2D>("Vantor::EnemyPatrol2D");
  registry.Add<Vantor::FlyingEnemy>("Vantor::FlyingEnemy");
  registry.Add<Vantor::Head>("Vantor::Head");
  registry.Add<Vantor::JumpOnHead>("Vantor::JumpOnHead");
  registry.Add<Vantor::Kong>("Vantor::Kong");
  registry.Add<Vantor::KongThrow>("Vantor::KongThrow");
  registry.Add<Vantor::KongTrigger>("Vantor::KongTrigger");
  registry.Add<Vantor::Mole>("Vantor::Mole");
  registry.Add<Vantor::Shooter>("Vantor::Shooter");
  registry.Add<Vantor::Spikes>("Vantor::Spikes");
  registry.Add<Vantor::Spinner>("Vantor::Spinner");
  registry.Add<Vantor::SpitFire>("Vantor::SpitFire");
}
