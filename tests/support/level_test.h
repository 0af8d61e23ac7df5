#pragma once

#include <string>

#include "core/game_manager.h"
#include "player/player.h"
#include "support/scene_test.h"

// A few lines of level, played with the real runner, camera, interface and menu controller:
//
//   Play("[{use: spikes, at: [900, 0]}]");
//   RunTo(700);
//   Jump();
//
// He starts at the origin and runs right. The objects stand in for that level's own, so a death reloads them.
class LevelTest : public SceneTest {
 protected:
  struct Setup {
    int number = 1;
    // Flat ground at height 0, from -2000 to 20000.
    bool ground = true;
    // Otherwise he has those of a player who has just reached the level.
    bool allAbilities = true;
  };

  explicit LevelTest(const App::Options& options = {.editor = true});

  // Loads the level, none of whose frames has run yet.
  void Enter(const std::string& objects, const Setup& setup);
  // Also runs until the runner has appeared.
  void Play(const std::string& objects, const Setup& setup);
  void Play(const std::string& objects = "[]") { Play(objects, {}); }
  void AwaitSpawn();

  static Vantor::GameManager& Manager() { return Vantor::Game(); }
  static Vantor::Player& Runner() { return *Manager().playerScript; }
  static float X() { return Runner().Position().x; }
  static float Y() { return Runner().Position().y; }
  static int Score() { return Manager().currentLevel.score; }

  // Each presses the button and runs one frame.
  void Jump();
  void Slide();
  // Fails the test unless he gets that far.
  void RunTo(float x);
  // Kills him, and runs until he has appeared again or the continue panel is up.
  void Lose();
  static void SendEvent(const std::string& event);
};
