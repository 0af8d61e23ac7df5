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

// The component of `object` that content names `className`, if it is a player.
Engine::Ref<SimplePlayer> PlayerOfClass(const Engine::SceneObject& object, std::string_view className) {
  const auto& classes = Engine::Use<Engine::Registry>().Classes();
  const auto found = classes.find(className);
  if (found == classes.end()) return nullptr;
  for (const auto& component : object.Components()) {
    if (&component->Type() == &found->second.type())
      return Engine::Ref<Engine::Component>(*component).As<SimplePlayer>();
  }
  return nullptr;
}

// An on-screen button that has the runner, or the minigame player on `playerObject`, do the action of its
// name. The minigame player goes by the name of its object.
class FastButton final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<FastButton>& schema) {
    schema.Field("action", &FastButton::action)
        .Field("playerObject", &FastButton::playerObject)
        .Operation("OnPointerDown", &FastButton::OnPointerDown);
  }

  void OnPointerDown() {
    Engine::Ref<Engine::Component> target;
    if (simplePlayer) {
      target = simplePlayer;
    } else if (player && player->Controlled()) {
      target = player;
    } else {
      return;
    }
    const std::string_view operation = Engine::NameOf(action);
    if (target->Type().FindOperation(operation)) target->CallNow(operation);
  }

 private:
  void OnStart() override {
    if (playerObject) {
      const std::string& name = playerObject->Name();
      simplePlayer = PlayerOfClass(*playerObject, name == "Catcher"  ? "Vantor::CatcherPlayer"
                                                  : name == "Paddle" ? "Vantor::PaddlePlayer"
                                                                     : "Vantor::LeftRightPlayer");
    } else if (Game().player) {
      player = Game().player->Get<Player>();
    }
  }

  PlayerActions action = PlayerActions::Jump;
  Engine::Ref<Engine::SceneObject> playerObject;

  Engine::Ref<SimplePlayer> simplePlayer;
  Engine::Ref<Player> player;
};

}  // namespace
}  // namespace Vantor

void RegisterPlayButtons(Engine::Registry& registry) {
  registry.Add<Vantor::FastButton>("Vantor::FastButton");
  registry.Add<Vantor::PauseMenu>("Vantor::PauseMenu");
}
