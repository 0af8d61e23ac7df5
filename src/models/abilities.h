#pragma once

#include <array>

// The preferences of the four abilities, which the save, the runner and the menus share.
namespace Prefs {
inline constexpr const char* CAN_SLIDE = "canSlide";
inline constexpr const char* CAN_DOUBLE_JUMP = "canDoubleJump";
inline constexpr const char* CAN_FLIP = "canFlip";
inline constexpr const char* CAN_DIVEBOMB = "canDivebomb";

inline constexpr const char* DID_SLIDE = "didSlide";
inline constexpr const char* DID_DOUBLE_JUMP = "didDoubleJump";
inline constexpr const char* DID_FLIP = "didFlip";
inline constexpr const char* DID_DIVEBOMB = "didDivebomb";
}  // namespace Prefs

namespace Models {

// A move that the runner earns when a level begins, and keeps.
struct Ability {
  const char* earnedKey;    // The preference that holds 1 once he has it.
  const char* firstUseKey;  // The one that holds 1 once he has used it.
  int level;
};

inline constexpr std::array<Ability, 4> ABILITIES{{
    {Prefs::CAN_SLIDE, Prefs::DID_SLIDE, 3},
    {Prefs::CAN_DOUBLE_JUMP, Prefs::DID_DOUBLE_JUMP, 5},
    {Prefs::CAN_FLIP, Prefs::DID_FLIP, 10},
    {Prefs::CAN_DIVEBOMB, Prefs::DID_DIVEBOMB, 21},
}};

}  // namespace Models
