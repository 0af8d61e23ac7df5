#pragma once

#include "controller/input.h"
#include "engine/input/input.h"

namespace Vantor {

// The accelerometer, as a source for a character's axes.
class Tilt final : public KzInputJoystickPlugin {
 public:
  float GetAxisX() const override { return Engine::Input().acceleration.x; }
  float GetAxisY() const override { return Engine::Input().acceleration.y; }
};

}  // namespace Vantor
