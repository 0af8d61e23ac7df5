/*
 * Each request adds a tremor to one shared list. At the end of a frame the tremors are aged,
 * summed into one offset and written to the main camera, so overlapping ones add up instead of
 * replacing each other. Loading a scene empties the list.
 */
#include "engine/effects/camera_shake.h"

#include "engine/render/camera.h"

namespace Engine {
namespace {

struct Tremor {
  float reach;  // Units.
  float frequency;
  float duration;
  float age = 0;
};

Tremor TremorOf(Shake preset) {
  // clang-format off
  switch (preset) {
    case Shake::Kill: return {34, 22, 0.45f};
    case Shake::Earthquake: return {26, 14, 4};
    case Shake::BigStomp: return {40, 16, 0.6f};
    case Shake::BigLanding: return {28, 18, 0.4f};
    case Shake::Stomp: return {16, 18, 0.3f};
    case Shake::Pop: return {12, 26, 0.25f};
  }
  // clang-format on
  return {};
}

// Runs on real time, so that the shake of a death plays out while the game is frozen.
class Shaker {
 public:
  Shaker() {
    Scenes().Subscribe(Phase::FrameEnd, [this] { Advance(); });
    Scenes().Subscribe(Phase::SceneLoaded, [this] { tremors.clear(); });
  }

  std::vector<Tremor> tremors;

 private:
  void Advance() {
    if (tremors.empty()) return;
    Vec2 offset;
    for (Tremor& tremor : tremors) {
      tremor.age += STEP_TIME;
      const float along = tremor.age * tremor.frequency;
      // The axes read different lines of the noise, so that they move independently.
      const Vec2 noise = Vec2(PerlinNoise(along, 0.37f), PerlinNoise(7.61f, along)) * 2.0f - 1.0f;
      offset += noise * (tremor.reach * 2 * Clamp01(1 - tremor.age / tremor.duration));
    }
    // Removal comes after the sum: a spent tremor's share is clamped to 0, so the last one sets
    // the camera's offset back to zero before the early return takes over.
    std::erase_if(tremors, [](const Tremor& tremor) { return tremor.age >= tremor.duration; });
    if (const auto camera = Camera::Main()) camera->viewOffset = offset;
  }
};

}  // namespace

void ShakeCamera(Shake preset) { Use<Shaker>().tremors.push_back(TremorOf(preset)); }

}  // namespace Engine
