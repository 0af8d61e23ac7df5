/*
 * Takes the train through a single pass, steered by flags that are raised and not lowered again.
 * Timed routines raise `started`, `ready` and `hasRetreated`, and OnUpdate reads them each frame
 * to choose between rolling in, starting the attack and rising. LocalMovement is enabled only for
 * the attack, while Travel moves the train in the other phases. Fire and Drop stand apart from the
 * flags and are offered as operations.
 */
#include <utility>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/scene/set_shown.h"
#include "level/boss/components.h"
#include "level/boss/noid.h"
#include "level/movers/local_movement.h"
#include "level/platforms/bounce.h"

namespace Builder {
namespace {

using Engine::Seconds;

// The villain on his train: it rolls in, attacks for a while as its animation dictates, and lifts off.
class NoidTrain final : public Base {
 public:
  static void Describe(Engine::Schema<NoidTrain>& schema) {
    schema.Field("stopPoint", &NoidTrain::stopPoint)
        .Field("laser", &NoidTrain::laser)
        .Field("drip", &NoidTrain::drip)
        .Rule("expected an Animator and a Builder::LocalMovement beside it",
              [](const NoidTrain& self) { return self.Get<Engine::Animator>() && self.Get<LocalMovement>(); })
        .Operation("Fire", &NoidTrain::Fire)
        .Operation("Drop", &NoidTrain::Drop);
  }

  Engine::Routine Fire() {
    Engine::Audio().Play("NoidPowerUp");
    co_await Seconds(0.6f);
    Engine::SetShown(laser, true);
    co_await Seconds(0.5f);
    Engine::SetShown(laser, false);
  }

  void Drop() { Engine::SetShown(drip, true); }

 private:
  static constexpr float TRAVEL_SPEED = 200;
  static constexpr float ATTACK_SECONDS = 21;

  void OnWake() override {
    bounce = Get<Bounce>();
    move = Get<LocalMovement>();
    anim = Get<Engine::Animator>();
    if (bounce) bounce->SetEnabled(false);
    move->SetEnabled(false);
  }

  void OnStart() override { Run(After(3.5f, started)); }

  // Whatever else it does, it rolls back to its stop point while it is beyond it.
  void OnUpdate() override {
    // The order matters: later phases wait until the train is at or left of the stop. It is not
    // set exactly on it, and may pass it by up to one frame's travel.
    if (started && Object().LocalPosition().x > stopPoint) {
      Travel({-1, 0, 0});
    } else if (started && !std::exchange(stopped, true)) {
      Run(After(1, ready));
    } else if (ready && !std::exchange(done, true)) {
      if (bounce) bounce->SetEnabled(false);
      move->SetEnabled(true);
      move->Setup(false);
      anim->SetTrigger("Attack");
      Run(Retreat());
    } else if (hasRetreated) {
      // Reached because `done` is already true, so `ready` no longer claims the frame.
      Travel({0, 1, 0});
    }
  }

  // Keeps a reference to `flag` across the wait, so pass a member, not a local of the caller.
  Engine::Routine After(float seconds, bool& flag) {
    co_await Seconds(seconds);
    flag = true;
  }

  Engine::Routine Retreat() {
    Engine::Log::Message("Waiting...");
    co_await Seconds(ATTACK_SECONDS);
    // Switched off before the lift, or it would go on moving the train alongside Travel.
    move->SetEnabled(false);
    anim->SetTrigger("Retreat");
    co_await Seconds(1);
    if (bounce) bounce->SetEnabled(false);
    hasRetreated = true;
  }

  void Travel(Engine::Vec3 heading) {
    const Engine::Vec3 newPos = Object().LocalPosition() + heading * (TRAVEL_SPEED * DeltaTime());
    Object().SetLocalPosition(newPos);
  }

  float stopPoint = 0;
  Engine::Ref<Engine::SceneObject> laser, drip;
  Engine::Ref<Bounce> bounce;
  Engine::Ref<LocalMovement> move;
  Engine::Ref<Engine::Animator> anim;
  bool started = false, stopped = false, ready = false, done = false, hasRetreated = false;
};

}  // namespace
}  // namespace Builder

void RegisterNoidTrain(Engine::Registry& registry) { registry.Add<Builder::NoidTrain>("Builder::NoidTrain"); }
