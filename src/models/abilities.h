#pragma once

#include <array>

namespace Models {

// A move that the runner earns when a level begins, and keeps.
struct Ability {
  const char* earnedKey;    // The preference that holds 1 once he has it.
  const char* firstUseKey;  // The one that holds 1 once he has used it.
  int level;
};

inline constexpr std::array<Ability, 4> ABILITIES{{
    {"canSlide", "didSlide", 3},
    {"canDoubleJump", "didDoubleJump", 5},
    {"canFlip", "didFlip", 10},
    {"canDivebomb", "didDivebomb", 21},
}};

}  // namespace Models
