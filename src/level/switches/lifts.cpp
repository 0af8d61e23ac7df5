#include "controller/ladder.h"
#include "engine/audio/audio.h"
#include "level/base.h"
#include "level/interfaces.h"
#include "level/switches/components.h"

namespace Builder {
namespace {

// Travels `endY` up or down from where it is switched, and makes its ladder, if it has one, climbable on
// arrival. After the first switching `endY` is a height, and each further one adds the height again.
class RaiseLower : public Base, public ISwitchable {
 public:
  static void Describe(Engine::Schema<RaiseLower>& schema) {
    schema.Field("endY", &RaiseLower::endY)
        .Field("speed", &RaiseLower::speed, Engine::Positive())
        .Operation("DoSwitch", &RaiseLower::DoSwitch);
  }

  void DoSwitch() override {
    (endY < 0 ? movingDown : movingUp) = true;
    endY += Position().y;
  }

 private:
  void OnWake() override { ladder = Get<KzLadder>(); }

  // The last step may go past the height. One that has gone down without a ladder stays on its way.
  void OnUpdate() override {
    const float height = Position().y;
    if (movingUp && height < endY) return Climb(speed);
    if (movingDown && height > endY) return Climb(-speed);

    if (!movingUp && !(movingDown && ladder)) return;
    movingUp = movingDown = false;
    if (ladder) ladder->Ready();
    Engine::Audio().Stop("Trigger");
  }

  void Climb(float velocity) {
    Object().SetPosition(Engine::Vec2(Position().x, Position().y + velocity * DeltaTime()));
  }

  float endY = 0;
  float speed = 200;

  bool movingUp = false, movingDown = false;
  Engine::Ref<KzLadder> ladder;
};

// The same lift, under the name that gates and ladders go by.
class Drawbridge final : public RaiseLower {};

}  // namespace
}  // namespace Builder

void RegisterLifts(Engine::Registry& registry) {
  registry.Add<Builder::Drawbridge>("Builder::Drawbridge");
  registry.Add<Builder::RaiseLower>("Builder::RaiseLower");
}
