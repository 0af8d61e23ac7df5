#pragma once

#include <vector>

#include "engine/effects/camera_shake.h"
#include "level/base.h"

// The small parts with which enemy templates join their components together.
namespace Builder {

// Switches on the disabled components beside it once the player is this close on either side, so that what
// keeps its own time meets him the same way on every try.
class WakeNearPlayer final : public Base {
 public:
  static void Describe(Engine::Schema<WakeNearPlayer>& schema);

 private:
  void OnUpdate() override;

  float distance = 1500;
};

// A trigger that makes calls when the player enters: `onStrike` when he hits it the right way, else
// `onTouch`.
class PlayerContact final : public Base {
 public:
  enum class Strike { None, FromAbove, FromBelow };

  static void Describe(Engine::Schema<PlayerContact>& schema);

 private:
  void OnTriggerEnter(Engine::Collider& other) override;
  bool Struck() const;

  Strike strike = Strike::None;
  // A strike throws him back up, with his second jump to spare.
  bool bounce = false;
  std::vector<Engine::Call> onStrike, onTouch;
};

// Lets an animation's events be heard and felt, while its object is in view.
class Cues final : public Viewed {
 public:
  static void Describe(Engine::Schema<Cues>& schema);

  void Sound(const Engine::SoundName& name) { PlayIfInView(name); }
  void Shake(Engine::Shake preset);
};

}  // namespace Builder
