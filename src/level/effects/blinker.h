#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace Vantor {

// Is off for one time and on for another, for ever, starting off. Each time counts down, and when both are
// spent they are wound up again, which takes a frame of its own.
class Blinker : public Engine::Component {
 protected:
  explicit Blinker(float seconds) : on(seconds), off(seconds) {}

  void OnStart() override {
    _on = on;
    _off = off;
  }

  bool Spent() const { return on <= 0 && off <= 0; }
  void WindUp() {
    on = _on;
    off = _off;
  }

  // One frame of the off time and then of the on time: whether it is shown, or nothing in the frame that
  // winds them up.
  std::optional<bool> OffThenOn() {
    if (off > 0) {
      off -= DeltaTime();
      return false;
    }
    if (on > 0) {
      on -= DeltaTime();
      return true;
    }
    WindUp();
    return std::nullopt;
  }

  float on, off;
  // What they are wound up to.
  float _on = 0, _off = 0;
};

}  // namespace Vantor
