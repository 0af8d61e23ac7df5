/*
 * Turns the pointer's place along the box into a value, and keeps the fill and the knob in step
 * with it.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"
#include "engine/ui/layout.h"

namespace Engine {

void Slider::Describe(Schema<Slider>& schema) {
  schema.Field("value", &Slider::value)
      .Field("fill", &Slider::fill)
      .Field("knob", &Slider::knob)
      .Field("onChange", &Slider::onChange);
}

void Slider::OnDrag(Vec2 point, const Rect& area) {
  const float before = value;
  SetValue(InverseLerp(area.min.x, area.max.x, point.x));
  // Dragging on beyond an end clamps to the same value, so onChange is not called again.
  if (value == before) return;
  for (const Call& call : onChange) call(Node::Of(fmt::format("{}", value)));
}

void Slider::SetValue(float newValue) {
  value = Clamp01(newValue);
  if (fill) fill->fill = value;
  if (knob) knob->anchor.point.x = value;
}

}  // namespace Engine
