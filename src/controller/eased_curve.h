#pragma once

#include "engine/base/curve.h"
#include "engine/base/math.h"

// Reads a curve as level at every key, as all tuning curves of this package are, instead of in straight
// lines.
inline float EvaluateEased(const Engine::Curve& curve, float time) {
  const auto next = std::ranges::lower_bound(curve.keys, time, {}, &Engine::Curve::Key::time);
  if (next == curve.keys.begin() || next == curve.keys.end()) return curve.Evaluate(time);
  const Engine::Curve::Key& last = next[-1];
  return Engine::Lerp(last.value, next->value,
                      Engine::SmoothStep(Engine::InverseLerp(last.time, next->time, time)));
}
