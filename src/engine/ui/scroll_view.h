#pragma once

#include "engine/ui/widget.h"

namespace Engine {

// A window on its first child, which the player drags or wheels along wherever it is the larger.
class ScrollView final : public Control {
 public:
  static void Describe(Schema<ScrollView>& schema) { schema.Operation("Rewind", &ScrollView::Rewind); }
  void Adjust(Placement& placement) const override;
  void Arrange(const Rect& area, std::span<Slot> children) const override;
  void OnPress(Vec2 point, const Rect&) override { grip = point; }
  void OnDrag(Vec2 point, const Rect& area) override { Shift(point - std::exchange(grip, point), area); }
  bool KeepsDrags() const override { return true; }

  // Moves the content, as far as its edges allow.
  void Shift(Vec2 by, const Rect& area);
  // Back to the top left.
  void Rewind() { offset = {}; }

 private:
  static Vec2 Limited(Vec2 offset, const Rect& area, const Slot& content);

  Vec2 offset, grip;
};

}  // namespace Engine
