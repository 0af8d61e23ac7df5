// Enemies that lie in wait and strike out at intervals.

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite_renderer.h"
#include "level/enemies/components.h"
#include "level/enemies/figure.h"
#include "level/enemy.h"

namespace Vantor {
namespace {

constexpr const char* POP_SOUND = "Spikes";
constexpr float HIDING_PITCH = 0.5f;

// Hides and strikes in turns, and tells its animation by "Pop". It hurts only while it is out, and only once.
class Striker : public Enemy {
 public:
  static void Describe(Engine::Schema<Striker>& schema) {
    schema.Inherit<Enemy>()
        .Field("pause", &Striker::pause, Engine::NotNegative())
        .Field("strike", &Striker::strike, Engine::NotNegative());
  }

 protected:
  explicit Striker(float strike) : strike(strike) {}

  void OnStart() override {
    Enemy::OnStart();
    _pause = pause;
    _strike = strike;
  }

  virtual void Show(bool out) = 0;

 private:
  // Hidden until the pause has run out, then out until the strike has, then both start again: the frame in
  // which they start again changes nothing.
  void OnUpdate() override {
    if (_pause > 0) {
      if (striking && InView()) Engine::Audio().Play(POP_SOUND, 1, HIDING_PITCH);
      SetStriking(false);
      _pause -= DeltaTime();
    } else if (_strike > 0) {
      if (!striking) PlayIfInView(POP_SOUND);
      SetStriking(true);
      _strike -= DeltaTime();
    } else {
      _pause = pause;
      _strike = strike;
    }
  }

  void OnTriggerEnter(Engine::Collider& other) override { Touch(other); }
  void OnTriggerStay(Engine::Collider& other) override { Touch(other); }
  void OnTriggerExit(Engine::Collider& other) override { Touch(other); }

  void Touch(const Engine::Collider& other) {
    if (striking) TryKill(true, other);
  }

  void SetStriking(bool out) {
    striking = out;
    Builder::SetAnimatorBool(Get<Engine::Animator>(), "Pop", out);
    Show(out);
  }

  // Seconds hidden, and seconds out, and what is left of each.
  float pause = 2, strike;
  float _pause = 0, _strike = 0;
  bool striking = false;
};

// A pop-up enemy with four looks.
class Mole final : public Striker {
 public:
  enum class MoleTypes { Droid, Troop, Droid2, Vader };

  static void Describe(Engine::Schema<Mole>& schema) { schema.Inherit<Striker>().Field("type", &Mole::type); }
  Mole() : Striker(2) {}

 private:
  void OnStart() override {
    Builder::SetAnimatorNumber(Get<Engine::Animator>(), "Type", static_cast<float>(type));
    Striker::OnStart();
  }

  void Show(bool out) override {
    if (const auto sprite = Get<Engine::SpriteRenderer>()) sprite->SetEnabled(out);
  }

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
  void Show(bool out) override {
    if (spikes) spikes->SetActive(out);
  }

  Engine::Ref<Engine::SceneObject> spikes;
};

}  // namespace
}  // namespace Vantor

void RegisterStrikers(Engine::Registry& registry) {
  registry.Add<Vantor::Mole>("Vantor::Mole");
  registry.Add<Vantor::Spikes>("Vantor::Spikes");
}
