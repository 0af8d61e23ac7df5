#pragma once

#include <functional>

#include "engine/base/math.h"

// A colour over the whole screen, interface included. It runs on game time and ends with its scene, and a new
// fade replaces the one under way.
namespace Engine::ScreenFade {

void Cover(Color color);
// From clear to the colour, where it stays.
void Out(Color color, float seconds, float delay = 0, std::function<void()> done = nullptr);
// From the colour, which covers the screen during the delay too, to clear.
void In(Color color, float seconds, float delay = 0, std::function<void()> done = nullptr);
Color Current();

}  // namespace Engine::ScreenFade
