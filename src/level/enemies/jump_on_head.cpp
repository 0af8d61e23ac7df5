/*
 * Turns stomps and touches into lost hit points, the enemy's death or the player's. OnStart looks
 * up what shares the object: a flier or a patrol, as `hitFromUnderneath` says, and perhaps a boss.
 * Hit then either costs a point or goes to KillPlayer, and with no points left Perish passes the
 * death on to the flier or patrol. Once `killedEm` is set, Hit and HitPlayer do nothing.
 */
#include "level/enemies/jump_on_head.h"

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/base/enum_names.h"
#include "engine/physics/collider.h"
#include "level/enemies/figure.h"
#include "level/enemies/flying_enemy.h"
#include "level/enemies/patrol.h"
#include "player/player.h"

namespace Vantor {

void JumpOnHead::Describe(Engine::Schema<JumpOnHead>& schema) {
  schema.Field("killSound", &JumpOnHead::killSound)
      .Field("hitPoints", &JumpOnHead::hitPoints, Engine::Positive())
      .Field("hitFromUnderneath", &JumpOnHead::hitFromUnderneath)
      .Field("stunTime", &JumpOnHead::stunTime, Engine::NotNegative())
      .Field("invulnerable", &JumpOnHead::invulnerable)
      .Field("hearts", &JumpOnHead::hearts)
      .Operation("Hit", &JumpOnHead::Hit)
      .Operation("HitPlayer", &JumpOnHead::HitPlayer)
      .Operation("KillPlayer", &JumpOnHead::KillPlayer);
}

void JumpOnHead::OnStart() {
  _stunTime = stunTime;
  animator = Object().GetInChildren<Engine::Animator>();
  if (hitFromUnderneath) {
    flyingEnemy = Get<FlyingEnemy>();
  } else {
    enemy = Get<EnemyPatrol2D>();
  }
  boss = Get<IBoss>();
}

void JumpOnHead::OnUpdate() {
  if (_stunTime > 0 && enemy) enemy->stop = stunTime > 0;
}

void JumpOnHead::Hit() {
  if (killedEm) return;
  if (invulnerable) {
    Builder::SetAnimatorBool(animator, "Kill", true);
    if (enemy) enemy->stop = true;
    KillPlayer();
    return;
  }

  if (!boss) {
    --hitPoints;
  } else if (boss->IsVulnerable()) {
    // The count drops before the boss is told, so he gets what is left: from 3 he is given 2.
    boss->SetHitPoints(--hitPoints);
    if (stunTime > 0 && enemy) enemy->stop = true;
    boss->Hit();
  } else {
    KillPlayer();
  }

  // After a stomp that cost a point, the new count is the index of the lost heart: going from 3 to
  // 2 hides child 2, the last of three.
  if (const auto lost = hearts ? hearts->Child(hitPoints) : nullptr) lost->SetActive(false);
  if (hitPoints > 0) {
    if (animator) animator->SetTrigger("Hit");
  } else {
    Perish();
  }
}

void JumpOnHead::Perish() {
  killedEm = true;
  Builder::SetAnimatorBool(animator, "Dead", true);
  // The enumerator's own name is the sound's, so renaming KillPac would ask for another sound.
  Engine::Audio().Play(Engine::NameOf(killSound));
  if (hitFromUnderneath) {
    if (flyingEnemy) flyingEnemy->Kill();
  } else if (enemy) {
    enemy->Kill();
  }
}

void JumpOnHead::HitPlayer() {
  if (!killedEm) KillPlayer();
}

// Its body is harmless from then on.
void JumpOnHead::KillPlayer() {
  if (const auto body = Get<Engine::Collider>()) body->SetEnabled(false);
  if (boss) boss->FinishingBlow();
  Game().KillPlayer(true);
}

}  // namespace Vantor
