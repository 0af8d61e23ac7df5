#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace Discography {

// What the parts of the collection and profile screens have in common: how they mark a tab.
class Base : public Engine::Component {
 protected:
  // A tab wears its button's highlighted sprite while it is chosen, and its disabled sprite otherwise.
  static void MarkTab(Engine::Ref<Engine::SceneObject> tab, bool chosen);
  // The child that stands for a year: "82" for 1982.
  Engine::Ref<Engine::SceneObject> YearButton(std::string_view year) const;
};

}  // namespace Discography
