/*
 * Calls one callback on its components in rank order, letting them join or leave while it runs.
 */
#include "engine/scene/update_list.h"

namespace Engine {

void UpdateList::Add(Component& component) {
  if (!component.Wants(callback) || (component.listed & Component::Bit(callback))) return;
  component.listed |= Component::Bit(callback);
  joining.push_back({component.rank, component});
}

void UpdateList::Run() {
  if (!joining.empty()) {
    // Only the newcomers need sorting; the merge relies on `entries` being in order already.
    std::ranges::sort(joining, {}, &Entry::rank);
    const auto joined = entries.insert(entries.end(), joining.begin(), joining.end());
    std::ranges::inplace_merge(entries, joined, {}, &Entry::rank);
    joining.clear();
  }

  size_t kept = 0;
  for (const Entry& entry : entries) {
    Component* component = entry.component.Get();
    if (!component) continue;
    if (component->live) component->Guard([&] { (component->*function)(); });
    // Survivors close up in place. Clearing the bit for the others lets Add() accept them again.
    if (component->live && component->Wants(callback)) {
      entries[kept++] = entry;
    } else {
      component->listed &= ~Component::Bit(callback);
    }
  }
  entries.resize(kept);
}

}  // namespace Engine
