#pragma once

#include "level/enemy.h"

namespace Engine {
class Animator;
}

namespace Vantor {

class EnemyPatrol2D;
class JumpOnHead;

// Stops its patrol at intervals, while in view, for a burst of throws. Its art faces left.
class Throw final : public Builder::Viewed {
 public:
  static void Describe(Engine::Schema<Throw>& schema);

  // For the end of the throw's animation.
  void DoneThrow();

  bool disabled = false;

 private:
  void OnStart() override;
  void OnUpdate() override;
  Engine::Routine Release();

  Engine::Template prefab;
  // Counts down to the next throw, from `_frequency`.
  float frequency = 0;
  // Throws in a burst, after the first; counts them down, from `_increment`.
  int increment = 0;
  // From the start of the animation to the release.
  float delay = 0.25f;
  Engine::Vec2 offset;
  // It cannot be stomped while it throws.
  bool invulnerable = false;

  Engine::Ref<Engine::Animator> anim;
  Engine::Ref<EnemyPatrol2D> enemy;
  Engine::Ref<JumpOnHead> jumpOnHead;
  float _frequency = 0;
  int _increment = 0;
};

// Throws cassettes, or its `prefab`, for a killable enemy: by its own timer, or once triggered whenever its
// animation says so.
class GhettoBlastr final : public Enemy {
 public:
  static void Describe(Engine::Schema<GhettoBlastr>& schema);

  void Throw();

  bool facingLeft = false;
  bool triggered = false;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Engine::Template prefab;
  float throwDelay = 7;
  // The length of the throwing pose.
  float unThrowDelay = 0.8f;
  float vOffset = 0;
  bool triggerable = false;

  Engine::Ref<Engine::Animator> animator;
  // What the two delays count down from once they have run out; the pose's own is set apart from the
  // first pose's. Once triggered, what it throws stays in its hand until the first delay has run out.
  float _throwDelay = 0, _unThrowDelay = 0.8f;
  Engine::Ref<Engine::SceneObject> cassette;
  Engine::Vec3 cassettePosition;
};

}  // namespace Vantor
