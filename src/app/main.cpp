/*
 * Starts the game with a window, sound and movies, and steps it until the window loop ends. A
 * failure thrown on the way is printed and becomes the exit code.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <exception>

#include "app/game.h"
#include "backend/audio/speakers.h"
#include "backend/movie_file.h"
#include "backend/window/window_loop.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"

namespace {

constexpr glm::ivec2 WINDOW_SIZE{1280, 720};

// Without XDG_DATA_HOME, a HOME of /home/me gives /home/me/.local/share/glorvane. An unset
// variable counts as empty, since a path cannot be made from null.
std::filesystem::path SaveFolder() {
  const auto folderIn = [](const char* variable) {
    const char* value = std::getenv(variable);
    return std::filesystem::path(value ? value : "");
  };
  const std::filesystem::path data = folderIn("XDG_DATA_HOME");
  return (data.empty() ? folderIn("HOME") / ".local/share" : data) / "glorvane";
}

}  // namespace

int main() {
  try {
    App::Game game({.saveFolder = SaveFolder(), .seed = Engine::RandomGenerator::FromClock().Next()});
    Backend::Window window("Glorvane", WINDOW_SIZE);
    Engine::Audio().SetOutput(Backend::OpenSpeakers());
    Engine::Use<Engine::MovieSupport>().open = Backend::OpenMovie;
    game.Start();
    Backend::WindowLoop(window, [&] { game.Step(); }).Run();
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
  }
}
