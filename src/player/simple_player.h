#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Animator;
class Camera;
}  // namespace Engine

namespace Vantor {

// What the runner and the minigames' players share: registration, the free-play lock and a plain death.
// A subclass that overrides OnWake, OnStart or OnUpdate calls the one here.
class SimplePlayer : public Engine::Component {
 public:
  static void Describe(Engine::Schema<SimplePlayer>& schema);

  virtual void Hit(Engine::SceneObject& /*hitter*/) {}
  virtual void Hit() {}
  // Stops the player from moving and from taking input.
  virtual void Freeze() = 0;
  virtual void Unfreeze() = 0;

  // Ignored within the invulnerability window, and while invincible unless that is overridden. The runner
  // replaces this with his lives, shield and continue.
  virtual void Kill(bool canContinue, bool overrideInvincibility);
  // A kill that nothing can refuse.
  void Die();
  void Death();

  void MakeInvincible() { invincible = true; }
  void MakeVincible() { invincible = false; }
  bool Invincible() const { return invincible; }

  void MainMenu();

  bool godMode = false;
  float dieDelay = 2;
  bool goingDown = false;
  bool goingUp = false;
  bool dieImmediate = false;
  Engine::Ref<Engine::SceneObject> disableOnDeath;
  bool destroyOnDeath = false;
  Engine::Ref<Engine::SceneObject> lockPanel;
  float invulnerabilityDuration = 2;
  float invulnerabilityTimer = 0;
  Engine::Ref<Engine::Animator> anim;
  bool dieing = false;
  bool invincible = false;
  Engine::Ref<Engine::Camera> camera;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;

  Engine::Routine FreezeIn(float seconds);
  Engine::Routine EndLevelSoon();
  Engine::Routine DestroySoon();

 private:
  // Spends the year's free entry if there is one, and tells whether the player may play.
  bool PassFreePlayLock();
};

// Makes the next entry of that year's arcade game a free one.
void GrantFreePlay(const std::string& year);

}  // namespace Vantor
