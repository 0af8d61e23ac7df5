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
        .Field("attackSeconds", &NoidTrain::attackSeconds, Engine::Positive())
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

  void OnWake() override {
    if (const auto bounce = Get<Bounce>()) bounce->SetEnabled(false);
    Get<LocalMovement>()->SetEnabled(false);
  }
  void OnStart() override { Run(Ride()); }

  Engine::Routine Ride() {
    const auto move = Get<LocalMovement>();
    const auto anim = Get<Engine::Animator>();
    co_await Seconds(3.5f);
    while (Object().LocalPosition().x > stopPoint) co_await Travel({-1, 0, 0});
    co_await Seconds(1);

    move->SetEnabled(true);
    move->Setup(false);
    anim->SetTrigger("Attack");
    Engine::Log::Message("Waiting...");
    co_await Seconds(attackSeconds);

    move->SetEnabled(false);
    anim->SetTrigger("Retreat");
    co_await Seconds(1);
    for (;;) co_await Travel({0, 1, 0});
  }

  Engine::Wait Travel(Engine::Vec3 heading) {
    Object().SetLocalPosition(Object().LocalPosition() + heading * (TRAVEL_SPEED * DeltaTime()));
    return Engine::NextFrame();
  }

  float stopPoint = 0, attackSeconds = 21;
  Engine::Ref<Engine::SceneObject> laser, drip;
};

}  // namespace
}  // namespace Builder

void RegisterNoidTrain(Engine::Registry& registry) { registry.Add<Builder::NoidTrain>("Builder::NoidTrain"); }
