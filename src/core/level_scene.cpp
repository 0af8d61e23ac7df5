/*
 * Two scene components take a level from waking to play. LoadScene fills the shared game manager
 * with the level's record as it wakes, and on start announces the level, begins it and spawns the
 * runner. Level hands the manager itself and its ground points, so that ReallyFinishLoad can later
 * call its Begin, which goes through the same GameManager::Begin and Spawn.
 */
#include "core/level_scene.h"

#include "core/game_manager.h"
#include "engine/ui/screens.h"
#include "player/player.h"

namespace Builder {
namespace {

constexpr int LAST_OF_ALL = 1000;
constexpr int INVADERS_LEVEL = 18;
constexpr const char* INVADERS_YEAR = "1981";

}  // namespace

void LoadScene::Describe(Engine::Schema<LoadScene>& schema) {
  schema.Order(LAST_OF_ALL)
      .Field("levelNumber", &LoadScene::levelNumber)
      .Rule("levelNumber must be from 1 to 44",
            [](const LoadScene& self) {
              // The message spells out 44 while the check reads Models::LAST_LEVEL, so a change to
              // that constant needs a change to the text.
              return self.levelNumber >= 1 && self.levelNumber <= Models::LAST_LEVEL;
            })
      .Operation("Restart", &LoadScene::Restart);
}

void LoadScene::OnWake() {
  Vantor::GameManager& game = Vantor::Game();
  game.Restart();
  game.currentLevel = Models::Level::Load(levelNumber);
  // ShowTitle writes this as the year and CurrentPlaylist looks the music up by it, so it has to
  // be set before OnStart.
  game.currentWorld = game.currentLevel.panel;
  game.PrepareUIObjects(true);
}

void LoadScene::OnStart() {
  Vantor::GameManager& game = Vantor::Game();
  Engine::Screens().SendEvent(Events::LoadScene(levelNumber));
  if (game.playerScript) {
    game.currentPlayer.Initialize();
    game.playerScript->Hide();
    // Reads the flag and clears it in one step: a continued run keeps its power-up display for
    // this start, and the next start hides it.
    if (!std::exchange(game.isContinuing, false)) Engine::Screens().Hide(Elements::POWER_UP_IN_USE);
    game.Begin();
    game.playerScript->Spawn();
  }
  // Without a player script the block above is skipped, and with it the PlayMusic in Begin, so a
  // minigame gets its music here.
  if (game.currentLevel.Minigame()) game.PlayMusic();
}

void LoadScene::Restart() {
  // Kept on purpose: the other three arcade games make their restart free in components of their own, but the
  // invaders have none, so their restart button calls this, and the rule goes by the level's number.
  if (levelNumber == INVADERS_LEVEL) Vantor::GrantFreePlay(INVADERS_YEAR);
  Engine::Screens().SendEvent(Events::GotoScene(levelNumber));
}

void Level::Describe(Engine::Schema<Level>& schema) {
  schema.Field("groundPoints", &Level::groundPoints)
      .Operation("Begin", &Level::Begin)
      .Operation("End", &Level::End);
}

void Level::OnWake() {
  Vantor::Game().levelBuilder = this;
  Vantor::Game().groundPoints = groundPoints;
}

void Level::Begin() {
  Vantor::GameManager& game = Vantor::Game();
  game.Begin();
  if (game.playerScript) game.playerScript->Spawn();
}

void Level::End() {
  Vantor::GameManager& game = Vantor::Game();
  if (game.playerScript) game.playerScript->Unclimb();
  if (game.simplePlayer) game.simplePlayer->Freeze();
}

}  // namespace Builder
