#include "controller/ladder.h"
#include "engine/audio/audio.h"
#include "level/base.h"
#include "level/interfaces.h"
#include "level/switches/components.h"

namespace Builder {
namespace {

// Travels `endY` up or down from where it is first switched, and makes its ladder, if it has one, climbable
// on arrival.
class RaiseLower : public Base, public ISwitchable {
 public:
  static void Describe(Engine::Schema<RaiseLower>& schema) {
    schema.Field("endY", &RaiseLower::endY)
        .Field("speed", &RaiseLower::speed, Engine::Positive())
        .Operation("DoSwitch", &RaiseLower::DoSwitch);
  }

  void DoSwitch() override {
    if (!destination) destination = Position().y + endY;
    moving = true;
  }

 private:
  void OnUpdate() override {
    if (!moving) return;
    const float height = Engine::MoveTowards(Position().y, *destination, speed * DeltaTime());
    Object().SetPosition(Engine::Vec2(Position().x, height));
    if (height != *destination) return;

    moving = false;
    const auto ladder = Get<KzLadder>();
    if (ladder) ladder->Ready();
    if (ladder || endY >= 0) Engine::Audio().Stop("Trigger");
  }

  float endY = 0;
  float speed = 200;

  std::optional<float> destination;
  bool moving = false;
};

// The same lift, under the name that gates and ladders go by.
class Drawbridge final : public RaiseLower {};

}  // namespace
}  // namespace Builder

void RegisterLifts(Engine::Registry& registry) {
  registry.Add<Builder::Drawbridge>("Builder::Drawbridge");
  registry.Add<Builder::RaiseLower>("Builder::RaiseLower");
}
