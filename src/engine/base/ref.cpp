/*
 * Lends each tracked object a counter and raises it when the object dies, which voids the tickets
 * issued for it.
 */
#include "engine/base/ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

struct Counters {
  // A deque, because growing it leaves the counters that tickets point to in place.
  std::deque<uint32_t> all;
  std::vector<uint32_t*> spare;
};

Counters& TheCounters() {
  static Counters counters;
  return counters;
}

}  // namespace

Tracked::Tracked() {
  auto& [all, spare] = TheCounters();
  if (spare.empty()) spare.push_back(&all.emplace_back());
  counter = spare.back();
  spare.pop_back();
}

Tracked::~Tracked() {
  ++*counter;
  TheCounters().spare.push_back(counter);
}

void ThrowAbsent() { throw std::logic_error("used an object or component that is absent"); }

}  // namespace Engine
