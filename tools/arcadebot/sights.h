#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "arcadebot/hand.h"

namespace Arcade {

struct Game {
  int level;
  std::string_view title;
  // Made once the game's scene has loaded.
  std::unique_ptr<Sight> (*see)();
};

std::span<const Game> Games();

}  // namespace Arcade
