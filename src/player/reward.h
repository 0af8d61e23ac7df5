#pragma once

#include "models/level.h"

namespace Vantor {

// Writes a line about a reward on the panel at the foot of the screen.
void SayLow(const std::string& text);

// Rolls and hands out rewards for kills.
struct Reward {
  static Rewards GetRandom();
  // Scores the kill, and gives what the level record awards for it.
  static Rewards DisplayRandom(Models::Level::KillType killType);
};

}  // namespace Vantor
