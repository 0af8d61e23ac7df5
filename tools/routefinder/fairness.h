#pragma once

#include "routefinder/pilot.h"

namespace Routes {

// Drops the presses that a finishing plan can do without, moves each of the others to the middle of the
// frames in which it works, and prints those that leave little room.
Plan Centred(const Pilot& start, Plan plan);

// Plays the plan that many times with every press moved at random by up to two frames, and gives the outcomes
// that did not finish.
std::vector<Outcome> ShakyFailures(const Pilot& start, const Plan& plan, int tries);

// The frames by which a press of a finishing plan may come sooner or later, each alone, and the plan still
// takes all the gold with no life lost; at most WIDEST_REACH each way.
struct Window {
  int Width() const { return latest - earliest + 1; }

  int earliest = 0, latest = 0;
  Button button = Button::Jump;
  float x = 0, y = 0;  // Where the runner is at the press.
};
inline constexpr int WIDEST_REACH = 16;
std::vector<Window> PressWindows(const Pilot& start, const Plan& plan);

}  // namespace Routes
