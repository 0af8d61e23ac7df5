#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

class Text;

// One choice among a few. Its buttons call Open, Choose and Close; the `dropdown` template wires them up.
class Dropdown final : public Component {
 public:
  static void Describe(Schema<Dropdown>& schema);

  int Value() const { return value; }
  // Kept within the options. Only Choose makes the `onChange` calls.
  void SetValue(int option);
  void Choose(int option);
  void Open() { list->SetActive(true); }
  void Close() { list->SetActive(false); }

 private:
  void OnWake() override { SetValue(value); }
  void OnEnable() override { Close(); }

  std::vector<std::string> options;
  int value = 0;
  Ref<Text> label;
  Ref<SceneObject> list;
  std::vector<Call> onChange;
};

}  // namespace Engine
