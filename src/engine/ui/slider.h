#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace Engine {

class Box;
class Image;

// A value from 0 to 1 that the player drags along its box.
class Slider final : public Control {
 public:
  static void Describe(Schema<Slider>& schema);
  void OnPress(Vec2 point, const Rect& area) override { OnDrag(point, area); }
  void OnDrag(Vec2 point, const Rect& area) override;
  bool KeepsDrags() const override { return true; }

  float Value() const { return value; }
  // Only the player's own changes make the `onChange` calls.
  void SetValue(float newValue);

 private:
  void OnWake() override { SetValue(value); }

  float value = 0;
  Ref<Image> fill;
  Ref<Box> knob;
  std::vector<Call> onChange;
};

}  // namespace Engine
