#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {

// The live components that use one of the per-frame callbacks, in class order and then oldest first.
class UpdateList {
 public:
  UpdateList(Component::Callback callback, void (Component::*function)())
      : callback(callback), function(function) {}

  void Add(Component& component);
  void Run();

 private:
  struct Entry {
    std::pair<int, uint64_t> rank;
    Ref<Component> component;
  };

  Component::Callback callback;
  void (Component::*function)();
  std::vector<Entry> entries, joining;
};

}  // namespace Engine
