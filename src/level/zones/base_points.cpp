#include "level/zones/base_points.h"

#include "engine/physics/collider.h"

namespace Builder {

using Engine::Vec2;

void BasePoints::Describe(Engine::Schema<BasePoints>& schema) {
  schema.Field("groundOffset", &BasePoints::groundOffset)
      .Field("incline", &BasePoints::incline)
      .Field("auto", &BasePoints::automatic)
      .Field("points", &BasePoints::points)
      .Rule("expected an incline between -90 and 90", [](auto& base) { return std::abs(base.incline) < 90; })
      .Operation("SetPoints", &BasePoints::SetPoints);
}

void BasePoints::SetPoints(Vec2 sectionOffset) {
  if (const auto box = Get<Engine::BoxCollider>(); box && automatic) {
    groundOffset += box->Offset() - sectionOffset;
    const float spacing = box->Size().x / static_cast<float>(points.size() + 1);
    const Vec2 step = Vec2(1, std::tan(Engine::Radians(incline))) * spacing;
    Vec2 current = box->Size() * Vec2(-0.5f, 0.5f);
    for (Vec2& point : points) point = current += step;
  }
  for (Vec2& point : points) point += Position2D() + groundOffset + Vec2(0, Lift());
}

}  // namespace Builder
