#pragma once

#include "engine/scene/component.h"

namespace Engine {

class Text;

// Shows the first of Notices() until it is dismissed or has had time to be read, across scene loads.
class Notice final : public Component {
 public:
  static void Describe(Schema<Notice>& schema);
  // From now on, every notice gets a copy of the template `ui/notice` in its turn.
  static void Watch();

  void Dismiss();

 private:
  void OnWake() override;
  Routine DismissLater();

  Ref<Text> label;
  float seconds = 8;
};

}  // namespace Engine
