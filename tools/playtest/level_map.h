#pragma once

#include <string>
#include <vector>

#include "engine/render/draw_list.h"

namespace Playtest {

// Remembers where the player has been in this scene, and draws the whole level in rows with that path on it.
class LevelMap {
 public:
  // Call it every frame. The path outlasts a retry, but not another scene.
  void Track();
  Engine::DrawList Draw() const;

 private:
  std::string scene;
  float sceneTime = 0;
  std::vector<std::vector<Engine::Vec2>> tries;
};

}  // namespace Playtest
