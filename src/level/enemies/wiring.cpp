// The small parts with which enemy templates join their components together.

#include <vector>

#include "core/names.h"
#include "engine/effects/camera_shake.h"
#include "engine/physics/collider.h"
#include "level/base.h"
#include "level/enemies/components.h"
#include "player/player.h"

namespace Builder {
namespace {

// Switches on the disabled components beside it once the player is this close on either side, so that what
// keeps its own time meets him the same way on every try.
class WakeNearPlayer final : public Base {
 public:
  static void Describe(Engine::Schema<WakeNearPlayer>& schema) {
    schema.Field("distance", &WakeNearPlayer::distance, Engine::Positive());
  }

 private:
  void OnUpdate() override {
    if (std::abs(PlayerDistance()) > distance) return;
    for (const auto& sleeper : Object().GetAll<Engine::Component>()) sleeper->SetEnabled(true);
    SetEnabled(false);
  }

  float distance = 1500;
};

// A trigger that makes calls when the player enters: `onStrike` when he hits it the right way, else
// `onTouch`.
class PlayerContact final : public Base {
 public:
  enum class Strike { None, FromAbove, FromBelow };

  static void Describe(Engine::Schema<PlayerContact>& schema) {
    schema.Field("strike", &PlayerContact::strike)
        .Field("bounce", &PlayerContact::bounce)
        .Field("onStrike", &PlayerContact::onStrike)
        .Field("onTouch", &PlayerContact::onTouch);
  }

 private:
  void OnTriggerEnter(Engine::Collider& other) override {
    if (!play || play->killing || !other.HasTag(Tags::PLAYER)) return;
    const bool struck = Struck();
    for (const Engine::Call& call : struck ? onStrike : onTouch) call();
    if (!struck || !bounce || play->killing) return;
    play->EndDiveBomb();
    play->JumpWithRejump();
  }

  bool Struck() const {
    if (strike == Strike::FromAbove) return play->goingDown && play->InAir();
    return strike == Strike::FromBelow && play->goingUp && play->InAir();
  }

  Strike strike = Strike::None;
  // A strike throws him back up, with his second jump to spare.
  bool bounce = false;
  std::vector<Engine::Call> onStrike, onTouch;
};

// Lets an animation's events be heard and felt, while its object is in view.
class Cues final : public Viewed {
 public:
  static void Describe(Engine::Schema<Cues>& schema) {
    schema.Operation("Sound", &Cues::Sound).Operation("Shake", &Cues::Shake);
  }

  void Sound(const Engine::SoundName& name) { PlayIfInView(name); }

  void Shake(Engine::Shake preset) {
    if (InView()) Engine::ShakeCamera(preset);
  }
};

}  // namespace
}  // namespace Builder

void RegisterWiring(Engine::Registry& registry) {
  registry.Add<Builder::Cues>("Builder::Cues");
  registry.Add<Builder::PlayerContact>("Builder::PlayerContact");
  registry.Add<Builder::WakeNearPlayer>("Builder::WakeNearPlayer");
}
