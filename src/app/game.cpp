/*
 * Puts the game together: the constructor makes the world from the content folder, passes the
 * options on, picks the network and registers the components, and Start opens the first scene.
 * Most of the settings go to shared engine objects rather than to members, so they hold for all
 * code that reaches those objects.
 */
#include "app/game.h"

#include "app/test_internet.h"
#include "controller/components.h"
#include "core/components.h"
#include "core/names.h"
#include "engine/base/application.h"
#include "engine/components.h"
#include "engine/net/outside.h"
#include "engine/physics/physics.h"
#include "engine/ui/screens.h"
#include "level/components.h"
#include "minigames/components.h"
#include "online/components.h"
#include "player/components.h"
#include "ui/components.h"
#include "ui/menu_handler.h"

namespace App {
namespace {

// Beside the program in a build folder, or under share/ once installed.
std::filesystem::path ContentFolder() {
  // The link names the running program itself, so the content is found from whatever folder the
  // game is started in.
  const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const auto beside = programFolder / "content";
  return std::filesystem::exists(beside) ? beside : programFolder / "../share/glorvane";
}

}  // namespace

Game::Game(const Options& options) : world(ContentFolder(), options.seed) {
  Engine::App().saveFolder = options.saveFolder;
  Engine::App().editor = options.editor;
  std::error_code ignored;  // The stores tell the player when they cannot write.
  // An empty path means a save in memory, so there is no folder to make.
  if (!options.saveFolder.empty()) std::filesystem::create_directories(options.saveFolder, ignored);

  Engine::Use<Engine::OutsideWorld>().internet =
      options.editor ? std::make_unique<TestInternet>() : std::make_unique<Backend::SystemInternet>();

  // A stomp counts only if the feet arrive before the body.
  Engine::Physics().firstTag = Tags::FOOT;

  auto& registry = Engine::Use<Engine::Registry>();
  Engine::RegisterComponents(registry);
  RegisterControllerComponents(registry);
  RegisterCoreComponents(registry);
  RegisterPlayerComponents(registry);
  RegisterLevelComponents(registry);
  RegisterUiComponents(registry);
  RegisterOnlineComponents(registry);
  RegisterMinigameComponents(registry);

  Engine::Screens().knowsEvent = &Vantor::MenuHandler::Handles;
  Engine::Screens().eventNames = Vantor::MenuHandler::EventNames();
}

// Apart from the constructor, so that a caller can set up sound and movies before the first scene
// loads, as main does.
void Game::Start() { world.LoadSceneNow(Scenes::BOOTSTRAP); }

}  // namespace App
