#include "core/game_manager.h"
#include "core/time_keeper.h"
#include "player/player.h"
#include "player/player_actions.h"
#include "ui/components.h"

namespace Vantor {
namespace {

// What the buttons of a pause menu can call, where they send no game event.
class PauseMenu final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<PauseMenu>& schema) {
    schema.Operation("Pause", &PauseMenu::Pause)
        .Operation("Play", &PauseMenu::Play)
        .Operation("Menu", &PauseMenu::Menu)
        .Operation("Quit", &PauseMenu::Quit);
  }

  void Pause() { TimeKeeper::Instance().Pause(); }
  void Play() { TimeKeeper::Instance().Resume(true); }
  void Menu() { Game().LoadMenu(); }
  void Quit() { Game().Quit(); }
};

// An on-screen button that has the runner, or the minigame player on `playerObject`, do the action of its
// name.
class FastButton final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<FastButton>& schema) {
    schema.Field("action", &FastButton::action)
        .Field("playerObject", &FastButton::playerObject)
        .Operation("OnPointerDown", &FastButton::OnPointerDown);
  }

  void OnPointerDown() {
    const Engine::Ref<SimplePlayer> target = Target();
    const std::string_view operation = Engine::NameOf(action);
    if (target && target->Type().FindOperation(operation)) target->CallNow(operation);
  }

 private:
  Engine::Ref<SimplePlayer> Target() const {
    if (playerObject) return playerObject->Get<SimplePlayer>();
    const Engine::Ref<Player> runner = Game().playerScript;
    return runner && runner->Controlled() ? runner : nullptr;
  }

  PlayerActions action = PlayerActions::Jump;
  Engine::Ref<Engine::SceneObject> playerObject;
};

}  // namespace
}  // namespace Vantor

void RegisterPlayButtons(Engine::Registry& registry) {
  registry.Add<Vantor::FastButton>("Vantor::FastButton");
  registry.Add<Vantor::PauseMenu>("Vantor::PauseMenu");
}
