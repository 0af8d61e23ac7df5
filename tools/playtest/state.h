#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/math.h"

namespace Playtest {

// What `state` prints and `expect` tests: keys, each with its value as JSON.
std::vector<std::pair<std::string, std::string>> State();
std::string Quoted(std::string_view text);

// Nothing in a scene without a player.
std::optional<Engine::Vec2> PlayerPosition();

}  // namespace Playtest
