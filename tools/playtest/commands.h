#pragma once

#include <functional>
#include <string_view>

#include "playtest/game_driver.h"

namespace Playtest {

using Command = std::function<void(GameDriver&)>;

// Reads one line of a script, which may be empty. Throws MalformedScript.
Command ParseCommand(std::string_view line);

}  // namespace Playtest
