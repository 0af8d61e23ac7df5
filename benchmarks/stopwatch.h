#pragma once

#include <chrono>

// For the figures that a benchmark reports beside its own timings.
namespace Stopwatch {

using Clock = std::chrono::steady_clock;

inline double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace Stopwatch
