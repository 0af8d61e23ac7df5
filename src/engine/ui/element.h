#pragma once

#include <functional>
#include <vector>

#include "engine/ui/widget.h"

namespace Engine {

// An object that Screens() shows and hides by its name. It makes its entrance whenever it becomes active, and
// moves in real time, so that menus work while the game stands still.
class Element final : public Widget {
 public:
  static void Describe(Schema<Element>& schema);
  void Adjust(Placement& placement) const override;

  void Show();
  void ShowNow();
  // The object stays active until it has faded, but can no longer be touched.
  void Hide();
  void HideNow() { Object().SetActive(false); }
  bool Visible() const { return Object().ActiveInHierarchy() && !leaving; }

  // Each is called when an animated Hide has finished.
  std::vector<std::function<void()>> outAnimationFinished;

 private:
  void OnLoad(const Node&, Reader&) override;
  void OnEnable() override;
  void OnDisable() override;
  void Animate(bool out);
  Routine Glide();

  // Where it comes from and goes to while it fades.
  Vec2 slide;
  float zoom = 1;
  float duration = 0.2f;

  float presence = 1;
  bool leaving = false;
  RoutineHandle glide;
};

}  // namespace Engine
