#pragma once

#include "engine/scene/component.h"
#include "level/interfaces.h"

namespace Engine {
class Animator;
}

namespace Vantor {

class EnemyPatrol2D;
class FlyingEnemy;

// The hit points of a patrol, a flier or a boss. Its template's contacts call Hit and HitPlayer.
class JumpOnHead final : public Engine::Component {
 public:
  // Each is the name of a sound.
  enum class KillSounds { Kill, KillPac };

  static void Describe(Engine::Schema<JumpOnHead>& schema);

  // One stomp on the enemy.
  void Hit();
  // The enemy's body has touched the player.
  void HitPlayer();
  void KillPlayer();

  // A stomp hurts the player instead.
  bool invulnerable = false;
  bool killedEm = false;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Perish();

  KillSounds killSound = KillSounds::Kill;
  int hitPoints = 1;
  // The enemy is a flier, not a patrol.
  bool hitFromUnderneath = false;
  // Never counted down: with any, the patrol stands for good.
  float stunTime = 0;
  // Has a child for each hit point, which goes with it.
  Engine::Ref<Engine::SceneObject> hearts;

  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<EnemyPatrol2D> enemy;
  Engine::Ref<FlyingEnemy> flyingEnemy;
  Engine::Ref<IBoss> boss;
  float _stunTime = 0;
};

}  // namespace Vantor
