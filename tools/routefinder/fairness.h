#pragma once

#include "routefinder/pilot.h"

namespace Routes {

// Drops the presses that a finishing plan can do without, moves each of the others to the middle of the
// frames in which it works, and prints those that leave little room.
Plan Centred(const Pilot& start, Plan plan);

// Plays the plan that many times with every press moved at random by up to two frames, and gives the outcomes
// that did not finish.
std::vector<Outcome> ShakyFailures(const Pilot& start, const Plan& plan, int tries);

}  // namespace Routes
