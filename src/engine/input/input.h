#pragma once

#include <bitset>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/services.h"

namespace Engine {

// clang-format off
enum class Key {
  None, Return, Space, Escape, Up, Down, Left, Right, Tab, Backspace, Minus, Shift, Control,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};
// clang-format on

// By the member's name in any case, or "-".
std::optional<Key> KeyNamed(std::string_view name);

// A finger, or the mouse. Positions are pixels from the screen's bottom left.
struct PointerEvent {
  enum class Kind { Down, Move, Up, Wheel };

  Kind kind;
  int pointer;
  Vec2 position;
  float wheel = 0;
};

// What the player is doing. The backend reports at any time; the game sees it from the next frame on, for a
// whole frame, so that a press shorter than a frame is never lost.
class InputState {
 public:
  void ReportKey(Key key, bool down);
  void ReportPointer(const PointerEvent& event) { incomingPointers.push_back(event); }
  void BeginFrame();

  bool Held(Key key) const { return now.held[Index(key)] || Pressed(key); }
  bool Pressed(Key key) const { return now.pressed[Index(key)]; }
  bool Released(Key key) const { return now.released[Index(key)]; }
  // Hides this frame's press from everyone who asks later, once a button has answered it.
  void Consume(Key key) { now.pressed.reset(Index(key)); }
  bool AnyKeyPressed() const { return now.pressed.any(); }
  // This frame's, in order.
  const std::vector<PointerEvent>& PointerEvents() const { return pointers; }
  bool AnyPointerPressed() const;

  // Named buttons and axes, which project.yaml binds to keys. An unknown name is never pressed.
  bool ButtonHeld(std::string_view name) const { return Held(Bound(name)); }
  bool ButtonPressed(std::string_view name) const { return Pressed(Bound(name)); }
  bool ButtonReleased(std::string_view name) const { return Released(Bound(name)); }
  // -1, 0 or 1.
  float Axis(std::string_view name) const;

  // Kept up to date by the backend.
  Vec3 acceleration;  // In g; zero without an accelerometer.
  Vec2 screenSize{1280, 720};
  float dotsPerInch = 96;
  // How far in pixels a pointer must move for a press to become a drag.
  float dragThreshold = 10;

 private:
  struct Keys {
    std::bitset<static_cast<size_t>(Key::Z) + 1> held, pressed, released;
  };

  static size_t Index(Key key) { return static_cast<size_t>(key); }
  static Key Bound(std::string_view name, size_t which = 0);

  Keys now, incoming;
  std::vector<PointerEvent> pointers, incomingPointers;
};

inline InputState& Input() { return Use<InputState>(); }

}  // namespace Engine
