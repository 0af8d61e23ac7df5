/*
 * Places the first child by a limited offset from the top left corner, and clips whatever lies
 * outside the view.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/layout.h"

namespace Engine {

void ScrollView::Adjust(Placement& placement) const {
  const Rect bounds = placement.Bounds();
  // Intersects with the clip already there, so a view inside another never shows beyond the outer
  // one.
  placement.clip = {glm::max(placement.clip.min, bounds.min), glm::min(placement.clip.max, bounds.max)};
}

void ScrollView::Arrange(const Rect& area, std::span<Slot> children) const {
  if (children.empty()) return;
  Slot& content = children.front();
  const Vec2 topLeft(area.min.x - content.area.min.x, area.max.y - content.area.max.y);
  content.origin = topLeft + Limited(offset, area, content);
}

void ScrollView::Shift(Vec2 by, const Rect& area) {
  const std::vector<Slot> children = SlotsOf(Object(), area);
  if (!children.empty()) offset = Limited(offset + by, area, children.front());
}

Vec2 ScrollView::Limited(Vec2 offset, const Rect& area, const Slot& content) {
  // Content of 300 by 500 in an area of 200 by 200 spares (100, 300): x may run from -100 to 0, y
  // from 0 to 300. Smaller content spares nothing and stays put.
  const Vec2 spare = glm::max(content.area.Size() - area.Size(), Vec2());
  return glm::clamp(offset, {-spare.x, 0}, {0, spare.y});
}

}  // namespace Engine
