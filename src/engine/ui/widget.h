#pragma once

#include <optional>
#include <span>

#include "engine/scene/component.h"
#include "engine/ui/placement.h"

namespace Engine {

struct Pen;

// The room that a child gets in its parent's area, before its own position is added.
struct Slot {
  SceneObject* object;
  Vec2 origin;
  Rect area;  // About the origin.
};

// Base of all that a canvas lays out, draws or lets the player touch. A disabled widget does none of these.
class Widget : public Component {
 public:
  // The size of its object when that has no Box.
  virtual std::optional<Vec2> NaturalSize(Vec2 /*parentSize*/) const { return std::nullopt; }
  // May move, fade or clip its object, with everything below it.
  virtual void Adjust(Placement&) const {}
  virtual void Arrange(const Rect& /*area*/, std::span<Slot> /*children*/) const {}
  virtual void Draw(const Pen&, const Rect& /*area*/) const {}
  // Whether a touch ends here, and so never reaches what lies behind.
  virtual bool Blocks() const { return false; }
};

// A widget that answers touches. Points are in its own units.
class Control : public Widget {
 public:
  bool Blocks() const override { return true; }

  virtual void OnPress(Vec2 /*point*/, const Rect& /*area*/) {}
  virtual void OnDrag(Vec2 /*point*/, const Rect& /*area*/) {}
  // `inside` is false when the pointer has left it, or the press was taken from it.
  virtual void OnRelease(bool /*inside*/) {}
  // Whether a drag that starts on it is its own, even inside a scroll view.
  virtual bool KeepsDrags() const { return false; }

  bool hovered = false;
};

// Calls visit(widget) for each enabled widget of that kind on the object.
template <class Kind = Widget, class Visit>
void ForEachWidget(const SceneObject& object, Visit visit) {
  for (const auto& component : object.Components()) {
    if (auto* widget = dynamic_cast<Kind*>(component.get()); widget && widget->Enabled()) visit(*widget);
  }
}

}  // namespace Engine
