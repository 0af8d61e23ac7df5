/*
 * Stores where a level resumes after a death and puts the runner and camera back there. One
 * record, lastCheckpoint, is built from the live game and restored by Reset. The other,
 * checkpoint, is handed in ready-made, and the Last... getters and the level clock read it, with a
 * fallback while it is empty.
 */
#include "core/checkpoint.h"

#include "controller/follow_camera.h"
#include "core/clock.h"
#include "core/game_manager.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "ui/play_time.h"

namespace Vantor {
namespace {

constexpr float CHECKPOINT_VOLUME = 1.2f;

}  // namespace

Checkpoint::Checkpoint(bool startRunning, float camY, bool free, float playerY)
    : freeY(free), running(startRunning) {
  GameManager& game = Game();
  player = game.player;
  if (game.camera) cam = game.camera->Object();
  levelNumber = game.currentLevel.number;
  // A respawned runner touches his checkpoint again before the play timer has picked up from it.
  time = std::max(game.timer ? game.timer->ToFloat() : 0, game.CheckpointOffset());
  if (player) playerPosition = player->Position();
  // Replaces the height alone; the rest of the position stays where the runner is now.
  if (startRunning) playerPosition.y = playerY;
  // Without a follow camera the settings below keep their defaults, and freeY stays as the caller
  // gave it.
  if (!game.kzCam) return;

  const KzCamera& camera = *game.kzCam;
  camPosition = camera.Position();
  if (camY != 0) camPosition.y = camY;
  lead = camera.Lead();
  marginY = camera.m_marginY;
  speedMultiplier = camera.speedMultiplier;
  minPos = camera.m_minPos;
  maxPos = camera.m_maxPos;
  freeY = free || camera.freeY;
}

// References are fetched again from the game manager, since those stored belong to the scene
// before the reload.
void Checkpoint::Reset() {
  const GameManager& game = Game();
  player = game.player;
  cam = game.camera ? game.camera->Object() : Engine::Ref<Engine::SceneObject>();
  if (player) player->SetPosition(playerPosition);
  if (!game.kzCam) {
    if (cam) cam->SetPosition(camPosition);
    return;
  }

  KzCamera& camera = *game.kzCam;
  camera.player = player;
  camera.m_marginY = marginY;
  camera.speedMultiplier = speedMultiplier;
  camera.m_minPos = minPos;
  camera.m_maxPos = maxPos;
  camera.freeY = freeY;
  // The limits, margin and speed go in before the cut, so the camera arrives with the checkpoint's
  // settings in force.
  camera.CutTo(camPosition, lead);
}

void GameManager::Checkpoint(bool startRunning, float cameraY, bool free, float playerY) {
  // Inside this class the plain name means the member function, so the struct needs its namespace.
  // A new record replaces the old one without comparing them.
  lastCheckpoint = Vantor::Checkpoint(startRunning, cameraY, free, playerY);
  Engine::Audio().Play("Checkpoint", CHECKPOINT_VOLUME);
}

void GameManager::Checkpoint(const CheckpointData& data) {
  // Touching the same point again keeps the first record, with its time, and plays no sound.
  if (checkpoint && checkpoint->position == data.position) return;
  checkpoint = data;
  Engine::Audio().Play("Spawn");
}

Engine::Vec3 GameManager::LastCameraPosition(Engine::Vec3 position) const {
  return checkpoint ? checkpoint->cameraPosition : position;
}

Engine::Vec3 GameManager::LastPlayerPosition(Engine::Vec3 position) const {
  return checkpoint ? checkpoint->playerPosition : position;
}

void GameManager::SetCheckpointClock() {
  // With no record the clock keeps the time it has.
  if (checkpoint) clock->timer = checkpoint->time;
}

}  // namespace Vantor
