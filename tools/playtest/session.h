#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"

namespace Playtest {

// The real game, started from its first scene and run without a window.
class Session {
 public:
  Session(const App::Options& options, Engine::Vec2 screenSize);
  ~Session();

  void RunFrames(int frames);
  // Throws CommandFailed, saying what was `awaited`, after two minutes of game.
  void RunUntil(const std::function<bool()>& condition, std::string_view awaited);
  int Errors() const { return errors; }

  // Where the player has been in this scene, frame by frame.
  std::vector<Engine::Vec2> path;
  // Keeps all but errors out of the log.
  bool quiet = false;

 private:
  std::optional<App::Game> game;
  int errors = 0;
};

}  // namespace Playtest
