#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Builder {

// Whom a trigger or a switch drives: the component of `target` whose class is `scriptName` (given without its
// namespace), or else the first Interface on each of `targets`. Objects without one are skipped.
template <class Interface>
std::vector<Engine::Ref<Interface>> FindReceivers(
    Engine::Ref<Engine::SceneObject> target, const std::string& scriptName,
    const std::vector<Engine::Ref<Engine::SceneObject>>& targets) {
  std::vector<Engine::Ref<Interface>> receivers;
  if (!target) {
    for (const auto& object : targets) {
      if (const auto receiver = object ? object->Get<Interface>() : nullptr) receivers.push_back(receiver);
    }
    return receivers;
  }
  for (const auto& [name, componentClass] : Engine::Use<Engine::Registry>().Classes()) {
    if (!name.ends_with("::" + scriptName)) continue;
    for (const auto& component : target->Components()) {
      const auto receiver = Engine::Ref<Engine::Component>(*component).As<Interface>();
      if (receiver && &component->Type() == &componentClass.type()) return {receiver};
    }
  }
  return receivers;
}

}  // namespace Builder
