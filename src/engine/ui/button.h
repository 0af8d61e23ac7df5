#pragma once

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/widget.h"

namespace Engine {

// Makes its `onDown` calls when touched, and its `onClick` calls and game event when let go. Its key does
// both.
class Button final : public Control {
 public:
  static void Describe(Schema<Button>& schema);
  void Adjust(Placement& placement) const override;
  void OnPress(Vec2, const Rect&) override;
  void OnRelease(bool inside) override;

  void Click();
  // The one of its keys that went down in this frame and counts, or None.
  Key KeyPressed() const;
  bool Pressed() const { return presses > 0; }

  std::string event;
  std::vector<Call> onClick, onDown;
  Key key = Key::None, secondKey = Key::None;
  SoundName sound = "Button";
  // The pressed sprite shows by itself. The other two are for scripts that mark a chosen tab.
  Sprite pressedSprite = nullptr, highlightedSprite = nullptr, disabledSprite = nullptr;

 private:
  void OnEnable() override { keyFrom = Time().RealNow() + keyDelay; }
  void OnDisable() override;
  void SetPresses(int count);

  float pressedScale = 0.95f, hoverScale = 1.03f;
  float keyDelay = 0;  // Keeps a key that the player was hammering from pressing a button he has yet to see.
  double keyFrom = 0;
  int presses = 0;
};

}  // namespace Engine
