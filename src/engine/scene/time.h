#pragma once

#include <cstdint>

#include "engine/base/services.h"

namespace Engine {

// The length of every frame and of every physics step, whatever the display does.
inline constexpr int FRAME_RATE = 60;
inline constexpr float STEP_TIME = 1.0f / FRAME_RATE;

// Game time. It starts at 0 with each scene, so that a level plays the same however the player came to it.
class GameClock {
 public:
  // The scaled frame time; inside a physics step, the step.
  float Delta() const { return delta; }
  // The scaled frame time, also inside a physics step. Frames all last the same, so there is nothing to
  // smooth.
  float SmoothDelta() const { return frameDelta; }
  // Inside a physics step, the same as PhysicsNow().
  float Now() const { return inPhysicsStep ? PhysicsNow() : static_cast<float>(scaledFrames / FRAME_RATE); }
  float PhysicsNow() const { return static_cast<float>(static_cast<double>(physicsSteps) / FRAME_RATE); }
  // Frames and unscaled seconds since the program started.
  int64_t Frame() const { return frame; }
  double RealNow() const { return static_cast<double>(frame) / FRAME_RATE; }

  float Scale() const { return scale; }
  // Takes effect with the next frame.
  void SetScale(float newScale) { scale = newScale > 0 ? newScale : 0; }

 private:
  friend class World;

  void Rewind() {
    scaledFrames = 0;
    physicsSteps = 0;
  }
  void BeginFrame() {
    ++frame;
    scaledFrames += scale;
    delta = frameDelta = scale * STEP_TIME;
  }
  // Enters the next physics step that is due, or returns to the frame when none is.
  bool NextPhysicsStep() {
    inPhysicsStep = static_cast<double>(physicsSteps + 1) <= scaledFrames;
    physicsSteps += inPhysicsStep;
    delta = inPhysicsStep ? STEP_TIME : frameDelta;
    return inPhysicsStep;
  }

  int64_t frame = 0, physicsSteps = 0;
  double scaledFrames = 0;
  float scale = 1, delta = STEP_TIME, frameDelta = STEP_TIME;
  bool inPhysicsStep = false;
};

inline GameClock& Time() { return Use<GameClock>(); }

}  // namespace Engine
