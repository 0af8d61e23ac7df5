#pragma once

#include "engine/base/math.h"

namespace Builder {

// The options of a piece of level, in which -1 stands for the piece's own value.
struct Opts {
  void SetDefaults() { SetOptions(option); }

  void SetOptions(int newOption, float newSpeed = -1, float newTiming = -1, float newPause = -1,
                  float minX = -1, float maxX = -1, float minY = -1, float maxY = -1) {
    *this = {newOption, newSpeed, newTiming, newPause, {minX, minY}, {maxX, maxY}};
  }

  int option = 0;
  float speed = 0, timing = 0, pause = 0;
  Engine::Vec2 min, max;
};

}  // namespace Builder
