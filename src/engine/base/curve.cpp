/*
 * Evaluates a curve by binary search, so its keys must be in ascending order of time.
 */
#include "engine/base/curve.h"

#include "engine/base/math.h"

namespace Engine {

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Exactly at a step this finds the earlier key, whose value still holds.
  const auto next = std::ranges::lower_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  if (next == keys.end()) return keys.back().value;
  const Key& last = next[-1];
  return Lerp(last.value, next->value, InverseLerp(last.time, next->time, time));
}

}  // namespace Engine
