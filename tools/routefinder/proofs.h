#pragma once

#include "routefinder/pilot.h"

namespace Routes {

// Holds a level and its recorded run to the standard of docs/making-levels.md, and prints what it finds. The
// driver must not have entered the level yet.
bool Prove(Playtest::GameDriver& driver, int level, const Plan& run);

// Enters the level as its recorded run does.
Pilot Enter(Playtest::GameDriver& driver, int level);

}  // namespace Routes
