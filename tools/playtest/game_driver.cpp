/*
 * Owns the running game and steps it one frame at a time. RunUntil goes through RunFrames, the one
 * place that keeps real time and records the player's position. A loaded scene opens a new entry
 * in `tries`, and the frames that follow add to it.
 */
#include "playtest/game_driver.h"

#include <cstdio>
#include <thread>

#include "backend/paint/painter.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "playtest/heard_aloud.h"
#include "playtest/script.h"
#include "playtest/state.h"

namespace Playtest {
namespace {

constexpr int LONGEST_WAIT = 120 * Engine::FRAME_RATE;

}  // namespace

GameDriver::GameDriver(const App::Options& options, Engine::Vec2 screenSize) {
  // Redirected before the game exists, so that errors during its start are counted, even those met
  // before `quiet` can be set.
  Engine::Log::Redirect([this](Engine::Log::Level level, std::string_view text) {
    errors += level == Engine::Log::Level::Error;
    if (!quiet || level == Engine::Log::Level::Error) {
      fmt::print(stderr, "{}{}\n", level == Engine::Log::Level::Error ? "error: " : "", text);
    }
  });
  Begin(options, screenSize);
}

void GameDriver::Begin(const App::Options& options, Engine::Vec2 screenSize) {
  game.emplace(options);
  Engine::Input().screenSize = screenSize;
  Engine::Scenes().Subscribe(Engine::Phase::SceneLoaded, [this] {
    // The exchange stores the new name and yields the old one. Loading the same scene twice gives
    // two tries; a different scene drops the earlier ones.
    if (std::exchange(triedScene, Engine::Scenes().SceneName()) != Engine::Scenes().SceneName())
      tries.clear();
    tries.emplace_back();
  });
  Engine::Use<Engine::Screenshots>().saver = [](const std::filesystem::path& png) {
    Save(Engine::DrawScreen(), png);
  };
  // Comes after the subscription so that no scene it loads is missed, since RunFrames needs an
  // entry for tries.back().
  game->Start();
}

void GameDriver::Restart(const App::Options& options) {
  const Engine::Vec2 screenSize = Engine::Input().screenSize;
  game.reset();
  triedScene.clear();
  tries.clear();
  Begin(options, screenSize);
}

GameDriver::~GameDriver() {
  // The game goes first, while its last messages still have a handler. The handler holds `this`,
  // so it must not outlive the driver.
  game.reset();
  Engine::Log::Redirect(nullptr);
}

void GameDriver::PlayAloud(const std::filesystem::path& log) {
  Engine::Audio().SetOutput(HeardAloud(log));
  nextFrame = std::chrono::steady_clock::now();
}

void GameDriver::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Each frame is due one step after the last due time, not after the last wake-up, so a late
    // frame is made up for by shorter sleeps.
    if (nextFrame) {
      *nextFrame += std::chrono::microseconds(1'000'000 / Engine::FRAME_RATE);
      std::this_thread::sleep_until(*nextFrame);
    }
    game->Step();
    if (const auto position = PlayerPosition()) tries.back().push_back(*position);
  }
}

void GameDriver::Save(const Engine::DrawList& picture, const std::filesystem::path& png) {
  try {
    if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path());
    Backend::Painter().Save(picture, png);
  } catch (const std::runtime_error& failure) {
    throw CommandFailed(failure.what());
  }
}

void GameDriver::RunUntil(const std::function<bool()>& condition, std::string_view awaited) {
  for (int frame = 0; !condition(); ++frame) {
    // The condition has been tested once more after the last permitted frame before this gives up.
    if (frame == LONGEST_WAIT) throw CommandFailed(fmt::format("gave up waiting for {}", awaited));
    RunFrames(1);
  }
}

}  // namespace Playtest
