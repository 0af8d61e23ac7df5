#pragma once

#include "routefinder/pilot.h"

namespace Routes {

struct Route {
  Plan plan;
  Outcome outcome;
};

// Mends a plan, one failure at a time, until it finishes the level or the effort (in sweeps) is spent; then
// it gives the route that came furthest. The game is left as it was.
Route Search(const Pilot& start, const Plan& seed, int effort);

}  // namespace Routes
