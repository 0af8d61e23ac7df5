/*
 * Keeps clean-up functions as a stack: AtServicesEnd() pushes one, and EndServices() runs them
 * from the last pushed to the first.
 */
#include "engine/base/services.h"

#include <vector>

namespace Engine::Detail {
namespace {

std::vector<void (*)()>& Endings() {
  static std::vector<void (*)()> endings;
  return endings;
}

}  // namespace

void AtServicesEnd(void (*end)()) { Endings().push_back(end); }

void EndServices() {
  // Each function is taken off before it runs, and the list is looked at afresh every turn, so one
  // that registers another while running has that one run next.
  while (!Endings().empty()) {
    const auto end = Endings().back();
    Endings().pop_back();
    end();
  }
}

}  // namespace Engine::Detail
