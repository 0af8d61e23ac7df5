#pragma once

#include <cstdint>
#include <iterator>

#include "engine/base/math.h"

namespace Engine {

// Gives the same numbers from the same seed on every machine.
class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed = 1) : state(seed) {}
  static RandomGenerator FromClock();

  uint64_t Next();
  // Leaves out `end`; an empty range gives `first`.
  int Range(int first, int end);
  // Includes both ends.
  float Range(float low, float high);
  float Value() { return Range(0.0f, 1.0f); }
  Vec2 InsideUnitCircle();

  // The list must not be empty.
  template <class List>
  auto& Pick(List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
  }

 private:
  uint64_t state;
};

// The shared generator, for everything that affects play.
RandomGenerator& Random();
// For what is only seen or heard, so that drawing never changes the game.
RandomGenerator& VisualRandom();

}  // namespace Engine
