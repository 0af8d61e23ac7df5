#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/widget.h"

namespace Engine {

class Button;

// Hands fingers, the mouse and keys to the controls that they reach, at the start of each frame.
class TouchRouter {
 public:
  enum class TapResult { Tapped, Hidden, Covered };

  TouchRouter();

  // The names of the controls that a tap on their centre would reach now, back to front.
  std::vector<std::string> ReachableNames() const;
  // Touches the centre of the object of that name and lets go, at once. Nothing is touched unless it is
  // reached.
  TapResult Tap(std::string_view name);

 private:
  struct Press {
    Ref<Control> control;
    Vec2 start;
  };

  struct KeyPress {
    Ref<Button> button;
    Key key;
  };

  void RouteFrame();
  void Route(const PointerEvent& event);
  void Begin(int pointer, Vec2 pixel);
  void Drag(Press& press, Vec2 pixel);
  void End(int pointer, Vec2 pixel);
  void Hover(Ref<Control> control);
  void RouteKeys();

  std::map<int, Press> presses;
  std::vector<KeyPress> heldByKey;
  Ref<Control> hovered;
};

inline TouchRouter& Touches() { return Use<TouchRouter>(); }

}  // namespace Engine
