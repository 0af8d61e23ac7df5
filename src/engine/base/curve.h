#pragma once

#include <vector>

namespace Engine {

// A value by time: straight lines between keys, level beyond the ends. Two keys at one time make a step.
struct Curve {
  struct Key {
    float time, value;
  };

  float Evaluate(float time) const;

  std::vector<Key> keys;
};

}  // namespace Engine
