#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/scene/world.h"

namespace App {

struct Options {
  std::filesystem::path saveFolder;  // Empty keeps the save in memory.
  uint64_t seed = 1;
  bool editor = false;
};

// The world with every component registered: the whole game, short of a window and a sound device.
class Game {
 public:
  explicit Game(const Options& options);

  // Loads the first scene.
  void Start();
  void Step() { world.Step(); }

 private:
  Engine::World world;
};

}  // namespace App
