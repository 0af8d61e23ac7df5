#pragma once

#include "core/names.h"
#include "engine/storage/preferences.h"

namespace Vantor {

// The values of the difficulty setting.
enum class Difficulty { NoDamage, Normal, NoShields };

inline Difficulty CurrentDifficulty() {
  return static_cast<Difficulty>(
      Engine::Prefs().GetInt(Prefs::DIFFICULTY, static_cast<int>(Difficulty::Normal)));
}

}  // namespace Vantor
