/*
 * Keeps a chosen option's index and the label's text in step. Both waking and choosing go through
 * SetValue.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/text.h"

namespace Engine {

void Dropdown::Describe(Schema<Dropdown>& schema) {
  schema.Field("options", &Dropdown::options)
      .Field("value", &Dropdown::value)
      .Field("label", &Dropdown::label)
      .Field("list", &Dropdown::list)
      .Field("onChange", &Dropdown::onChange)
      .Rule("a drop-down needs options, a label and a list",
            [](const Dropdown& self) { return !self.options.empty() && self.label && self.list; })
      .Operation("Open", &Dropdown::Open)
      .Operation("Close", &Dropdown::Close)
      .Operation("Choose", &Dropdown::Choose);
}

void Dropdown::SetValue(int option) {
  // With three options, 7 becomes 2 and -1 becomes 0. Without options the upper bound would be -1,
  // hence the rule in Describe.
  value = std::clamp(option, 0, static_cast<int>(options.size()) - 1);
  label->text = options[value];
}

void Dropdown::Choose(int option) {
  SetValue(option);
  Close();
  // Passes the clamped index as text, even if the choice is unchanged.
  for (const Call& call : onChange) call(Node::Of(std::to_string(value)));
}

}  // namespace Engine
