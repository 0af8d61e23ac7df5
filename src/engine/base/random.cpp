/*
 * Draws numbers from a single running state, so the order of calls decides what each one gets. The
 * two global generators live in one service and advance separately.
 */
#include "engine/base/random.h"

#include <chrono>

#include "engine/base/services.h"

namespace Engine {
namespace {

struct Generators {
  RandomGenerator shared, visual;
};

}  // namespace

RandomGenerator RandomGenerator::FromClock() {
  return RandomGenerator(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

// SplitMix64.
uint64_t RandomGenerator::Next() {
  uint64_t mixed = state += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

int RandomGenerator::Range(int first, int end) {
  // An empty range draws nothing, so the sequence does not advance.
  return end <= first ? first : first + static_cast<int>(Next() % static_cast<uint64_t>(end - first));
}

float RandomGenerator::Range(float low, float high) {
  // 24 bits fit a float exactly, and dividing by their largest value lets `high` itself come up.
  constexpr float LARGEST = (1 << 24) - 1;
  return Lerp(low, high, static_cast<float>(Next() >> 40) / LARGEST);
}

Vec2 RandomGenerator::InsideUnitCircle() {
  // Without the root, points would crowd at the centre.
  const float radius = std::sqrt(Value());
  return Rotated({radius, 0}, Range(0.0f, 360.0f));
}

RandomGenerator& Random() { return Use<Generators>().shared; }
RandomGenerator& VisualRandom() { return Use<Generators>().visual; }

}  // namespace Engine
