// The small components that act once, as the game or one of its scenes starts.

#include "core/components.h"
#include "core/game_manager.h"
#include "engine/storage/preferences.h"
#include "engine/ui/element.h"
#include "engine/ui/screens.h"

namespace Builder {
namespace {

// Counts the starts, and sends the first through the intro and every later one to the menu.
class Bootstrap final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Bootstrap>& schema) {
    schema.Field("nextScene", &Bootstrap::nextScene).Field("delay", &Bootstrap::delay);
  }

 private:
  static constexpr int USUAL_START = 0, START_AGAIN = -1;

  void OnStart() override {
    Engine::Preferences& prefs = Engine::Prefs();
    prefs.SetInt("Restarts", prefs.GetInt("Restarts", -1) + 1);
    if (prefs.GetInt(Prefs::HAS_GAME_CENTER) == 1) Engine::Screens().SendEvent(Events::GOTO_GAME_CENTER);
    prefs.SetInt(Prefs::HIDE_FLASHING_LOGIN, 1);

    if (nextScene == START_AGAIN) {
      Run(GiveItASec());
    } else if (nextScene != USUAL_START || delay != 0) {
      Run(LoadInFuture());
    } else if (prefs.GetInt(Prefs::PLAY_SEQUENCE) == 0) {
      prefs.SetInt(Prefs::PLAY_SEQUENCE, 1);
      Engine::Scenes().LoadScene(Scenes::INTRO);
    } else {
      prefs.SetInt("show_loading", 1);
      Engine::Scenes().LoadScene(Scenes::MAIN_MENU);
    }
  }

  Engine::Routine GiveItASec() {
    co_await Engine::Seconds(1);
    Engine::Scenes().LoadScene(Scenes::BOOTSTRAP);
  }

  Engine::Routine LoadInFuture() {
    co_await Engine::Seconds(delay);
    Engine::Screens().SendEvent(Events::GotoScene(nextScene));
  }

  // One of the two above, or a level's number.
  int nextScene = USUAL_START;
  float delay = 0;
};

// Marks the scene's loading screen, which stays hidden until the game manager shows it.
class Loading final : public Engine::Component {
  void OnWake() override {
    Vantor::Game().loadingScreen = Object();
    Object().SetActive(false);
  }
};

// Asks for the loading screen whenever its element has finished leaving.
class LoadingAfter final : public Engine::Component {
  void OnStart() override {
    Get<Engine::Element>()->outAnimationFinished.push_back([] { Vantor::Game().ShowLoading(); });
  }
};

// Opens the next year to a player who has reached a minigame, so that one left unplayed does not hold him up.
class FixMinigameLevels final : public Engine::Component {
  void OnStart() override {
    const int top = Models::Player::Load().top_completed_level_number;
    for (const int minigame : Models::END_LEVELS) {
      if (minigame != Models::LAST_LEVEL && top == minigame - 1)
        Models::Level::UnlockTop(minigame + 1, minigame);
    }
  }
};

}  // namespace
}  // namespace Builder

void RegisterStartUpComponents(Engine::Registry& registry) {
  registry.Add<Builder::Bootstrap>("Builder::Bootstrap");
  registry.Add<Builder::FixMinigameLevels>("Builder::FixMinigameLevels");
  registry.Add<Builder::Loading>("Builder::Loading");
  registry.Add<Builder::LoadingAfter>("Builder::LoadingAfter");
}
