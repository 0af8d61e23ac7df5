#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/render/draw_list.h"

namespace Playtest {

// The real game, started from its first scene and run without a window.
class GameDriver {
 public:
  GameDriver(const App::Options& options, Engine::Vec2 screenSize);
  ~GameDriver();

  // Starts the game again from its first scene, as a new process would.
  void Restart(const App::Options& options);
  void RunFrames(int frames);
  // From now on through the speakers, a frame at a time in real time, with each sound call logged.
  void PlayAloud(const std::filesystem::path& log);
  // Throws CommandFailed, saying what was `awaited`, after two minutes of game.
  void RunUntil(const std::function<bool()>& condition, std::string_view awaited);
  int Errors() const { return errors; }
  // Throws CommandFailed when the file cannot be written.
  static void Save(const Engine::DrawList& picture, const std::filesystem::path& png);

  // Where the player has been in each try at this scene, frame by frame.
  std::vector<std::vector<Engine::Vec2>> tries;
  // Keeps all but errors out of the log.
  bool quiet = false;

 private:
  void Begin(const App::Options& options, Engine::Vec2 screenSize);

  std::optional<App::Game> game;
  std::string triedScene;
  std::optional<std::chrono::steady_clock::time_point> nextFrame;  // In real time only.
  int errors = 0;
};

}  // namespace Playtest
