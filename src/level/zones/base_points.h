#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Builder {

// An aid to laying out a level: places for things along the top of its box collider.
class BasePoints : public Engine::Component {
 public:
  static void Describe(Engine::Schema<BasePoints>& schema);

  // Turns `points` into places in the world, having first spaced them evenly if that is automatic.
  virtual void SetPoints(Engine::Vec2 sectionOffset);
  virtual float Lift() const { return 0; }

  std::vector<Engine::Vec2> points;

 private:
  Engine::Vec2 groundOffset;
  float incline = 0;
  bool automatic = true;
};

}  // namespace Builder
