#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/render/renderer.h"

namespace Engine {

// What the screen shows now: every live camera's view, and then the overlays. Drawing never changes the game.
DrawList DrawScreen();

// Draws, in their order, the live renderers that `shows` accepts.
void DrawWorld(const View& view, const std::function<bool(const Renderer&)>& shows);

// The art of everything in the world, shown or hidden. It may repeat, and hold nulls.
std::vector<Sprite> SpritesInWorld();

// Saves the screen to a PNG file under playtest, and does nothing in the game that players get.
struct Screenshots {
  void Save(const std::filesystem::path& file) const {
    if (saver) saver(file);
  }

  std::function<void(const std::filesystem::path&)> saver;
};

}  // namespace Engine
