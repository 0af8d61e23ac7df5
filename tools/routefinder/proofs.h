#pragma once

#include <filesystem>

#include "routefinder/pilot.h"

namespace Routes {

// Holds a level and its recorded run to the standard of docs/making-levels.md, and prints what it finds. The
// driver must not have entered the level yet.
bool Prove(Playtest::GameDriver& driver, int level, const std::filesystem::path& file);

// Enters the level as its recorded run does.
Pilot Enter(Playtest::GameDriver& driver, int level);
// Enters it once more after a first visit with that run, as a player who has learnt its lessons.
Pilot EnterAgain(Playtest::GameDriver& driver, int level, const Plan& firstVisit);

// The run for a second visit, when it needs presses of its own: 12.replay.play beside 12.play.
std::filesystem::path ReplayFile(const std::filesystem::path& file);

}  // namespace Routes
