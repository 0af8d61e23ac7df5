// The small components of the menu scenes.

#include "core/game_manager.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/rate_prompt.h"
#include "engine/ui/screens.h"
#include "player/player.h"
#include "ui/components.h"

namespace {

// Sets a flag of the preferences, and tells whether this is the first time.
bool FirstTime(const char* key) {
  if (Engine::Prefs().GetInt(key) != 0) return false;
  Engine::Prefs().SetInt(key, 1);
  return true;
}

// With `disable`, keeps its object away on the very first run.
class FirstPlay final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<FirstPlay>& schema) { schema.Field("disable", &FirstPlay::disable); }

 private:
  void OnStart() override {
    if (FirstTime("savedFirstRun") && disable) Object().SetActive(false);
  }

  bool disable = false;
};

}  // namespace

namespace Arcade {
namespace {

// Makes a press become a drag after the same distance on any screen.
class AdaptingEventSystemDragThreshold final : public Engine::Component {
  using Self = AdaptingEventSystemDragThreshold;

 public:
  static void Describe(Engine::Schema<Self>& schema) {
    schema.Field("referenceDPI", &Self::referenceDPI, Engine::Positive())
        .Field("referencePixelDrag", &Self::referencePixelDrag)
        .Field("runOnAwake", &Self::runOnAwake)
        .Operation("UpdatePixelDrag", &Self::UpdatePixelDrag);
  }

  void UpdatePixelDrag(float dotsPerInch) const {
    Engine::Input().dragThreshold =
        std::nearbyint(referencePixelDrag * dotsPerInch / static_cast<float>(referenceDPI));
  }

 private:
  void OnWake() override {
    if (runOnAwake) UpdatePixelDrag(Engine::Input().dotsPerInch);
  }

  int referenceDPI = 100;
  float referencePixelDrag = 8;
  bool runOnAwake = true;
};

}  // namespace
}  // namespace Arcade

namespace Builder {
namespace {

// Buttons that leave for another scene by way of the loading screen.
class Redirect final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Redirect>& schema) {
    schema.Operation("ShowProfile", &Redirect::ShowProfile)
        .Operation("ShowCollection", &Redirect::ShowCollection)
        .Operation("ShowLeaderboard", &Redirect::ShowLeaderboard);
  }

  void ShowProfile() { Run(SendEvent(Events::SHOW_PROFILE)); }
  void ShowCollection() { Run(SendEvent(Events::SHOW_COLLECTION)); }
  void ShowLeaderboard() { Run(SendEvent(Events::SHOW_LEADERBOARD)); }

 private:
  static constexpr float DELAY = 0.2f;

  static Engine::Routine SendEvent(std::string event) {
    Engine::Audio().Play("Open");
    Vantor::Game().ShowLoadingNow();
    co_await Engine::Seconds(DELAY);
    Engine::Screens().SendEvent(event);
  }
};

// Points out the collection to a player who has got somewhere without ever opening it.
class RevealOnce final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<RevealOnce>& schema) {
    schema.Field("topSceneNumber", &RevealOnce::topSceneNumber)
        .Field("thing", &RevealOnce::thing)
        .Field("delay", &RevealOnce::delay);
  }

 private:
  void OnStart() override {
    if (Vantor::Game().currentPlayer.top_completed_level_number >= topSceneNumber &&
        Engine::Prefs().GetInt(Prefs::PLAY_SEQUENCE) != 0 &&
        Engine::Prefs().GetInt(Prefs::VISITED_DISCO) == 0)
      Run(RevealSoon());
  }

  Engine::Routine RevealSoon() {
    co_await Engine::Seconds(delay);
    if (thing) thing->SetActive(true);
  }

  int topSceneNumber = 0;
  Engine::Ref<Engine::SceneObject> thing;
  float delay = 3;
};

// The settings' way to the progress reset, where there is no runner to ask.
class ProgressReset final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ProgressReset>& schema) {
    schema.Operation("ClearProgress", &ProgressReset::ClearProgress);
  }

  static void ClearProgress() {
    Vantor::Player::ClearProgress();
    // Start-up sets this, and without it the settings' back button leads only to the settings.
    Engine::Prefs().SetInt(Prefs::HIDE_FLASHING_LOGIN, 1);
  }
};

}  // namespace
}  // namespace Builder

namespace Vantor {
namespace {

// Asks for a rating at every third of the early levels, once each.
class RateMe final : public Engine::Component {
  static constexpr const char* LAST_VIEWED = "last_viewed";
  static constexpr int NEVER_ASK = -1, EVERY = 3, LAST_LEVEL_TO_ASK = 16;

  void OnStart() override {
    const int number = Game().currentLevel.number;
    const int lastViewed = Engine::Prefs().GetInt(LAST_VIEWED);
    if (number > LAST_LEVEL_TO_ASK || number % EVERY != 0) return;
    if (lastViewed == number || lastViewed == NEVER_ASK) return;
    Engine::Prefs().SetInt(LAST_VIEWED, number);
    Engine::RatePrompt::Show({.title = "Digging Glorvane?",
                              .message = "Throw us some stars, bro!",
                              .rate = "Rate it up",
                              .postpone = "Later"});
  }
};

// Blinks its image until the web account's prompt has been dealt with.
class BlinkImg final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<BlinkImg>& schema) {
    schema.Field("on", &BlinkImg::on, Engine::NotNegative())
        .Field("off", &BlinkImg::off, Engine::NotNegative());
  }

 private:
  void OnEnable() override {
    Get<Engine::Image>()->SetEnabled(false);
    if (Engine::Prefs().GetInt(Prefs::HIDE_FLASHING_LOGIN) != 1) Run(Blink());
  }

  Engine::Routine Blink() {
    for (bool shown = false;; shown = !shown) {
      Get<Engine::Image>()->SetEnabled(shown);
      co_await Engine::Seconds(shown ? on : off);
    }
  }

  float on = 1, off = 1;
};

// Lets the opening play once, and after that goes straight to the menu.
class Openning final : public Engine::Component {
  void OnWake() override {
    if (!FirstTime("Openning Watched")) Engine::Scenes().LoadScene(Scenes::MAIN_MENU);
  }
};

}  // namespace
}  // namespace Vantor

void RegisterMenuHelpers(Engine::Registry& registry) {
  registry.Add<Arcade::AdaptingEventSystemDragThreshold>("Arcade::AdaptingEventSystemDragThreshold");
  registry.Add<Builder::ProgressReset>("Builder::ProgressReset");
  registry.Add<Builder::Redirect>("Builder::Redirect");
  registry.Add<Builder::RevealOnce>("Builder::RevealOnce");
  registry.Add<FirstPlay>("FirstPlay");
  registry.Add<Vantor::BlinkImg>("Vantor::BlinkImg");
  registry.Add<Vantor::Openning>("Vantor::Openning");
  registry.Add<Vantor::RateMe>("Vantor::RateMe");
}
