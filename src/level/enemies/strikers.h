#pragma once

#include "level/enemy.h"

namespace Vantor {

// Hides and strikes in turns, and tells its animation by "Pop". It hurts only while it is out, and only once.
class Striker : public Enemy {
 public:
  static void Describe(Engine::Schema<Striker>& schema);

 protected:
  explicit Striker(float strike) : strike(strike) {}
  void OnStart() override;
  virtual void Show(bool out) = 0;

 private:
  void OnUpdate() override {}
  void OnTriggerEnter(Engine::Collider& other) override { Touch(other); }
  void OnTriggerStay(Engine::Collider& other) override { Touch(other); }
  void OnTriggerExit(Engine::Collider& other) override { Touch(other); }
  void Touch(const Engine::Collider& other);
  Engine::Routine Lurk();
  void SetStriking(bool out);

  // Seconds hidden, and seconds out.
  float pause = 2, strike;
  bool striking = false;
};

// A pop-up enemy with four looks.
class Mole final : public Striker {
 public:
  enum class MoleTypes { Droid, Troop, Droid2, Vader };

  static void Describe(Engine::Schema<Mole>& schema) { schema.Inherit<Striker>().Field("type", &Mole::type); }
  Mole() : Striker(2) {}

 private:
  void OnStart() override;
  void Show(bool out) override;

  MoleTypes type = MoleTypes::Droid;
};

// Spikes that come and go.
class Spikes final : public Striker {
 public:
  static void Describe(Engine::Schema<Spikes>& schema) {
    schema.Inherit<Striker>().Field("spikes", &Spikes::spikes);
  }
  Spikes() : Striker(1) {}

 private:
  void Show(bool out) override;

  Engine::Ref<Engine::SceneObject> spikes;
};

}  // namespace Vantor
