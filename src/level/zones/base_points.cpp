#include <vector>

#include "engine/physics/collider.h"
#include "level/zones/components.h"

namespace Builder {
namespace {

using Engine::Vec2;

// An aid to laying out a level: places for things along the top of its box collider.
class BasePoints : public Engine::Component {
 public:
  static void Describe(Engine::Schema<BasePoints>& schema) {
    schema.Field("groundOffset", &BasePoints::groundOffset)
        .Field("incline", &BasePoints::incline)
        .Field("auto", &BasePoints::automatic)
        .Field("points", &BasePoints::points)
        .Rule("expected an incline between -90 and 90",
              [](auto& base) { return std::abs(base.incline) < 90; })
        .Operation("SetPoints", &BasePoints::SetPoints);
  }

  // Turns `points` into places in the world, having first spaced them evenly if that is automatic. The
  // spacing goes on from where the last call left it.
  virtual void SetPoints(Vec2 sectionOffset) {
    if (automatic) box = Get<Engine::BoxCollider>();
    if (automatic && box) {
      groundOffset += box->Offset() - sectionOffset;
      current.x -= box->Size().x / 2;
      current.y = box->Size().y / 2;
      step.x = box->Size().x / static_cast<float>(points.size() + 1);
      if (incline != 0) {
        step.y = step.x * std::sin(Engine::Radians(incline)) / std::sin(Engine::Radians(90 - incline));
      }
      for (Vec2& point : points) point = current += step;
    }
    for (Vec2& point : points) point += Position2D() + groundOffset + Vec2(0, Lift());
  }

  virtual float Lift() const { return 0; }

  std::vector<Vec2> points;

 private:
  Vec2 groundOffset;
  float incline = 0;
  bool automatic = true;
  Engine::Ref<Engine::BoxCollider> box;
  Vec2 current, step;
};

}  // namespace
}  // namespace Builder

void RegisterBasePoints(Engine::Registry& registry) {
  registry.Add<Builder::BasePoints>("Builder::BasePoints");
}
