#pragma once

#include <vector>

#include "engine/render/draw_list.h"

namespace Playtest {

// The whole level in rows, with its colliders and the player's path, frame by frame, in each of his tries.
Engine::DrawList DrawMap(const std::vector<std::vector<Engine::Vec2>>& tries);

}  // namespace Playtest
