/*
 * Collects key and pointer reports in an incoming set and hands them over in BeginFrame, so
 * queries give the same answers until the next frame unless a press is consumed. Named buttons and
 * axes are looked up in the project's controls at each query.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cctype>

#include "engine/base/enum_names.h"
#include "engine/content/library.h"

namespace Engine {

std::optional<Key> KeyNamed(std::string_view name) {
  if (name == "-") return Key::Minus;
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  // Starts after None, so that its name cannot be matched.
  for (int key = 1; key <= static_cast<int>(Key::Z); ++key) {
    if (std::ranges::equal(NameOf(static_cast<Key>(key)), name, {}, lower, lower))
      return static_cast<Key>(key);
  }
  return std::nullopt;
}

void InputState::ReportKey(Key key, bool down) {
  // A repeated report of the same state is dropped, so a key that repeats while held counts as one
  // press.
  if (key == Key::None || incoming.held[Index(key)] == down) return;
  incoming.held[Index(key)] = down;
  (down ? incoming.pressed : incoming.released).set(Index(key));
}

void InputState::BeginFrame() {
  now = incoming;
  // `held` carries over, while presses and releases last one frame. A key tapped between frames is
  // both pressed and released, and Held still reports it.
  incoming.pressed.reset();
  incoming.released.reset();
  pointers.swap(incomingPointers);
  incomingPointers.clear();
}

bool InputState::AnyPointerPressed() const {
  return std::ranges::find(pointers, PointerEvent::Kind::Down, &PointerEvent::kind) != pointers.end();
}

float InputState::Axis(std::string_view name) const {
  if (now.held.none() && now.pressed.none()) return 0;
  // The first key bound is negative and the second positive; both together cancel to 0.
  return static_cast<float>(Held(Bound(name, 1)) - Held(Bound(name, 0)));
}

Key InputState::Bound(std::string_view name, size_t which) {
  const Node* keys = Content().Project().Require("controls").Find(name);
  if (!keys || which >= keys->Items().size()) return Key::None;
  // ReportKey ignores None, so an unknown name reads as a key that is not down.
  return KeyNamed(keys->Items()[which].Text()).value_or(Key::None);
}

}  // namespace Engine
