/*
 * Looks up a component class by name; a miss gathers the registered names, from which the failure
 * suggests the nearest.
 */
#include "engine/content/registry.h"

namespace Engine {

const Registry::Class& Registry::Require(std::string_view name, const Node& where) const {
  if (const auto found = classes.find(name); found != classes.end()) return found->second;
  std::vector<std::string> known;
  for (const auto& entry : classes) known.push_back(entry.first);
  where.FailUnknown("component", name, known);
}

}  // namespace Engine
