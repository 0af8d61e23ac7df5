/*
 * Runs a game frame by frame and keeps the player's path through the scene loaded last. RunUntil
 * steps through RunFrames, so waiting records the path as well.
 */
#include "playtest/session.h"

#include <cstdio>

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "playtest/script.h"
#include "playtest/state.h"

namespace Playtest {
namespace {

constexpr int LONGEST_WAIT = 120 * Engine::FRAME_RATE;

}  // namespace

Session::Session(const App::Options& options, Engine::Vec2 screenSize) {
  // In place before the game is made, so that errors during its start are counted.
  Engine::Log::Redirect([this](Engine::Log::Level level, std::string_view text) {
    errors += level == Engine::Log::Level::Error;
    if (!quiet || level == Engine::Log::Level::Error) {
      fmt::print(stderr, "{}{}\n", level == Engine::Log::Level::Error ? "error: " : "", text);
    }
  });
  game.emplace(options);
  Engine::Input().screenSize = screenSize;
  // Every load starts the path afresh, also when the same scene is loaded again.
  Engine::Scenes().Subscribe(Engine::Phase::SceneLoaded, [this] { path.clear(); });
  game->Start();
}

Session::~Session() {
  // The game ends while the log handler still stands. The handler holds `this`, so it is removed
  // before the session is gone.
  game.reset();
  Engine::Log::Redirect(nullptr);
}

void Session::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    game->Step();
    // Frames without a player add nothing, so an index into the path is not a frame number.
    if (const auto position = PlayerPosition()) path.push_back(*position);
  }
}

void Session::RunUntil(const std::function<bool()>& condition, std::string_view awaited) {
  for (int frame = 0; !condition(); ++frame) {
    if (frame == LONGEST_WAIT) throw CommandFailed(fmt::format("gave up waiting for {}", awaited));
    RunFrames(1);
  }
}

}  // namespace Playtest
