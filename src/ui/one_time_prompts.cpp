// What the player is shown or asked only until the preferences say that he has seen it.

#include "core/game_manager.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/rate_prompt.h"
#include "level/effects/blinker.h"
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

namespace Builder {
namespace {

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

}  // namespace
}  // namespace Builder

namespace Vantor {
namespace {

// Asks for a rating in the menu while the level to play next is 3, 6, 9, 12 or 15, once for each of them. A
// player who has gone to rate the game is not asked again.
class RateMe final : public Engine::Component {
  static constexpr const char* LAST_VIEWED = "last_viewed";
  static constexpr int NEVER_ASK = -1, EVERY = 3, LAST_LEVEL_TO_ASK = 16;

  void OnStart() override {
    const int number = Game().currentLevel.number;
    const int lastViewed = Engine::Prefs().GetInt(LAST_VIEWED);
    // Without a level the number is 0, which is a multiple of three as well.
    if (number < 1 || number > LAST_LEVEL_TO_ASK || number % EVERY != 0) return;
    if (lastViewed == number || lastViewed == NEVER_ASK) return;
    Engine::Prefs().SetInt(LAST_VIEWED, number);
    Engine::RatePrompt::Show({.title = "Digging Glorvane?",
                              .message = "Throw us some stars, bro!",
                              .rate = "Rate it up",
                              .postpone = "Later",
                              .rated = [] { Engine::Prefs().SetInt(LAST_VIEWED, NEVER_ASK); }});
  }
};

// Blinks its image until the web account's prompt has been dealt with.
class BlinkImg final : public Blinker {
 public:
  BlinkImg() : Blinker(1) {}
  static void Describe(Engine::Schema<BlinkImg>& schema) {
    schema.Field("on", &BlinkImg::on, Engine::NotNegative())
        .Field("off", &BlinkImg::off, Engine::NotNegative());
  }

 private:
  void OnStart() override {
    Blinker::OnStart();
    r = Get<Engine::Image>();
    if (r) r->SetEnabled(false);
    // Once the account has been seen to, there is nothing to point at.
    if (Engine::Prefs().GetInt(Prefs::HIDE_FLASHING_LOGIN) == 1) r = nullptr;
  }

  void OnUpdate() override {
    if (!r) return;
    if (const auto shown = OffThenOn()) r->SetEnabled(*shown);
  }

  Engine::Ref<Engine::Image> r;
};

// Lets the opening play once, and after that goes straight to the menu.
class Openning final : public Engine::Component {
  void OnWake() override {
    if (!FirstTime("Openning Watched")) Engine::Scenes().LoadScene(Scenes::MAIN_MENU);
  }
};

}  // namespace
}  // namespace Vantor

void RegisterOneTimePrompts(Engine::Registry& registry) {
  registry.Add<FirstPlay>("FirstPlay");
  registry.Add<Builder::RevealOnce>("Builder::RevealOnce");
  registry.Add<Vantor::RateMe>("Vantor::RateMe");
  registry.Add<Vantor::BlinkImg>("Vantor::BlinkImg");
  registry.Add<Vantor::Openning>("Vantor::Openning");
}
