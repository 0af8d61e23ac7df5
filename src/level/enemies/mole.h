#pragma once

#include "level/enemy.h"

namespace Engine {
class Animator;
}

namespace Vantor {

// Hides and strikes in turns. It hurts only while it is out, and only once.
class Mole final : public Enemy {
 public:
  enum class MoleTypes { Droid, Troop, Droid2, Vader };

  static void Describe(Engine::Schema<Mole>& schema);

 private:
  void OnStart() override;
  void OnUpdate() override {}
  void OnTriggerEnter(Engine::Collider& other) override { Touch(other); }
  void OnTriggerStay(Engine::Collider& other) override { Touch(other); }
  void OnTriggerExit(Engine::Collider& other) override { Touch(other); }
  void Touch(const Engine::Collider& other);
  Engine::Routine Lurk();
  void SetStriking(bool out);

  MoleTypes type = MoleTypes::Droid;
  // Seconds hidden, and seconds out.
  float pause = 2, strike = 2;

  Engine::Ref<Engine::Animator> animator;
  bool striking = false;
};

}  // namespace Vantor
