/*
 * Enters the enemy components in the engine's registry, each under a string that spells its C++
 * name with its namespace. RegisterEnemyComponents adds the types from the headers included here
 * itself, then passes the same registry on to one function for each of the other groups, so that
 * one call to it covers those too.
 */
#include "level/enemies/components.h"

#include "level/enemies/flying_enemy.h"
#include "level/enemies/jump_on_head.h"
#include "level/enemies/killable.h"
#include "level/enemies/movers.h"
#include "level/enemies/patrol.h"

void RegisterEnemyComponents(Engine::Registry& registry) {
  registry.Add<Builder::EnemyMoveIntoView>("Builder::EnemyMoveIntoView");
  registry.Add<Builder::FollowAfterPass>("Builder::FollowAfterPass");
  registry.Add<Builder::FollowPlayer>("Builder::FollowPlayer");
  registry.Add<Builder::HorizontalMovement>("Builder::HorizontalMovement");
  registry.Add<Builder::Killable>("Builder::Killable");
  registry.Add<Builder::Movement>("Builder::Movement");
  registry.Add<Vantor::BackAndForth>("Vantor::BackAndForth");
  registry.Add<Vantor::EnemyPatrol2D>("Vantor::EnemyPatrol2D");
  registry.Add<Vantor::FlyingEnemy>("Vantor::FlyingEnemy");
  registry.Add<Vantor::Head>("Vantor::Head");
  registry.Add<Vantor::JumpOnHead>("Vantor::JumpOnHead");
  registry.Add<Vantor::SpitFire>("Vantor::SpitFire");
  RegisterApe(registry);
  RegisterArena(registry);
  RegisterBosses(registry);
  RegisterStrikers(registry);
  RegisterWiring(registry);
}
