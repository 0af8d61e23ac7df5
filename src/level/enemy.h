#pragma once

#include <string_view>

#include "engine/render/camera.h"
#include "level/viewed.h"

namespace Vantor {

class Player;

// The base of hazards and simple enemies, which hurt the player on touch and are then harmless for a while.
class Enemy : public Builder::Viewed {
 public:
  static void Describe(Engine::Schema<Enemy>& schema);

  void TryKill(bool canContinue, const Engine::Collider& other);
  // Through the camera of the scene as it was when the enemy started.
  bool InView() { return InViewOf(camera.Get()); }
  void PlayIfInView(std::string_view sound);

  bool active = true;
  // The touch is fatal whatever the player's lives, shield and difficulty.
  bool withoutMercy = false;

 protected:
  void OnStart() override;
  // Re-arms it. A subclass that replaces this hurts only once in a scene.
  void OnUpdate() override { resetTime -= DeltaTime(); }

  Engine::Ref<Engine::Camera> camera;
  Engine::Ref<Player> player;
  float resetTime = 0;
  float _resetTime = 3;
};

// An area that hurts, and that other blocks can arm and disarm.
class KillZone : public Enemy {
 public:
  static void Describe(Engine::Schema<KillZone>& schema);

  void Activate();
  void Disable();

 private:
  void OnTriggerEnter(Engine::Collider& other) override { Touch(other); }
  void OnTriggerStay(Engine::Collider& other) override { Touch(other); }
  void OnTriggerExit(Engine::Collider& other) override { Touch(other); }
  void Touch(const Engine::Collider& other);

  bool noContinue = false;
  bool sound = false;
};

}  // namespace Vantor
