#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace Engine {
class SceneObject;
}

namespace Vantor {

// Where a level picks up again after a death: the runner, the follow camera and the play time at a stop
// point.
struct Checkpoint {
  // Records the level as it is now. A running respawn is at height `playerY`; a `camY` of 0 keeps the
  // camera's.
  Checkpoint(bool startRunning, float camY, bool free, float playerY);

  // Takes up the reloaded level's runner and camera, and puts them back.
  void Reset();

  int levelNumber = 0;
  float time = 0;
  Engine::Vec3 playerPosition, camPosition;
  float lead = 0;
  float marginY = 0;
  float speedMultiplier = 1;
  Engine::Vec2 minPos, maxPos;
  bool freeY = false;
  // The runner and the camera of the scene that last stored or restored it.
  Engine::Ref<Engine::SceneObject> player, cam;
  bool running = false;
};

// A simpler respawn record, with the level clock's time and no camera settings. Nothing in the game stores
// one yet, so those who read the game manager's `checkpoint` always take their fallbacks.
struct CheckpointData {
  // What has been passed already and is removed at the respawn: never anything.
  std::vector<Engine::Ref<Engine::SceneObject>> EarlierObjects() const { return {}; }

  Engine::Vec3 position, cameraPosition, playerPosition;
  float time = 0;
};

}  // namespace Vantor
