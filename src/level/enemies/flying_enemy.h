#pragma once

#include "level/viewed.h"

namespace Engine {
class Animator;
}

namespace Vantor {

// Faces the player, and swoops at him while he is within its range. Its art faces left.
class FlyingEnemy final : public Builder::Viewed {
 public:
  static void Describe(Engine::Schema<FlyingEnemy>& schema);

  void Kill();
  // Whether it has its back to the player.
  bool ChangeDirection() const;

  bool isDead = false;

 private:
  void OnStart() override;
  void OnUpdate() override;
  bool InRange() const;
  Engine::Routine Perish();

  float speed = 0;
  float detectionRange = 0;
  Engine::LayerMask playerLayer;
  float dieDelay = 0, stunTime = 0;

  Engine::Ref<Engine::SceneObject> player;
  Engine::Ref<Engine::Animator> animator;
};

// Spits fire at intervals, which it counts only while it is in view.
class SpitFire final : public Builder::Viewed {
 public:
  static void Describe(Engine::Schema<SpitFire>& schema);

 private:
  void OnStart() override;
  void OnUpdate() override;

  Engine::Template fire;
  // Counts down to the next spit; its scene value is the period, kept in `_interval`.
  float interval = 2;
  // Where the fire appears when the player is to the left; only x counts.
  Engine::Vec2 offset;
  float _interval = 2;
  Engine::Ref<Engine::SceneObject> player;
};

}  // namespace Vantor
