// The end of a year, and of the game with its credits.

#include "core/game_manager.h"
#include "core/story/components.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio.h"
#include "engine/effects/movie.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "engine/ui/screens.h"
#include "engine/ui/text.h"
#include "ui/type_writer.h"

using Engine::Audio;
using Engine::Ref;
using Engine::Seconds;
using Vantor::Game;

namespace Discography {
namespace {

// Directs a year's ending through its child timelines: the intro, the load, the year restored or lost, and
// the outro.
class WorldEnder final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<WorldEnder>& schema) {
    schema.Field("worldNumber", &WorldEnder::worldNumber)
        .Field("yearHolder", &WorldEnder::yearHolder)
        .Field("winningYearHolder", &WorldEnder::winningYearHolder)
        .Field("disableAfterIntro", &WorldEnder::disableAfterIntro)
        .Field("won", &WorldEnder::won)
        .Rule("expected both writers, and two lines or more for the year's",
              [](auto& self) {
                return self.winningYearHolder && self.yearHolder && self.yearHolder->textToWrite.size() >= 2;
              })
        .Operation("ShowInventory", &WorldEnder::ShowInventory);
  }

  void ShowInventory() {
    Audio().Play("Movement");
    Game().LoadMainMenu();
  }

 private:
  static constexpr int FIRST = 80, LAST = 84, CENTURY = 1900;

  void OnWake() override {
    if (worldNumber != 0) Engine::Prefs().SetInt(Prefs::END_OF_WORLD, worldNumber);
    worldNumber = std::clamp(Engine::Prefs().GetInt(Prefs::END_OF_WORLD), FIRST, LAST);
    standard = TimelineOf(fmt::format("intro_{}", worldNumber));
    winning = TimelineOf("winning");
    losing = TimelineOf("losing");
    outro = TimelineOf(fmt::format("outro_{}", worldNumber));
  }

  void OnStart() override {
    Audio().FindPlaylist("1980_1981").Restart();
    const std::string year = std::to_string(CENTURY + worldNumber);
    if (!won) {
      Game().currentWorld = std::to_string(CENTURY + std::min(worldNumber + 1, LAST));
      won = Models::Level::SolidGold(year);
    }
    // The scene's own lines are those of the first year.
    if (worldNumber > FIRST) yearHolder->textToWrite[1] = "YOU FAILED TO RESCUE " + year;
    if (worldNumber > FIRST && won) {
      winningYearHolder->textToWrite = {
          year, year, year, year + " HAS", year + " HAS BEEN", year + " HAS BEEN RESTORED"};
    }
    Engine::Prefs().SetInt(Prefs::SeenEndOfWorld(worldNumber), 1);
    standard->Play();
  }

  // The intro, the load, the year restored or lost, the outro, and the menu.
  void OnUpdate() override {
    if (done) return;
    const Ref<Engine::Timeline>& branch = won ? winning : losing;
    if (outroing && !outro->Playing()) {
      done = true;
      Game().currentPlayer.SetNextScreen(Models::NextScreen::Inventory);
      return ShowInventory();
    }
    if (branched && !outroing && !branch->Playing()) {
      outroing = true;
      outro->Play();
    }
    if (standard->Playing()) return;
    if (introed) {
      if (!std::exchange(branched, true)) branch->Play();
      return;
    }
    introed = true;
    standard = TimelineOf("load");
    standard->Play();
    if (disableAfterIntro) disableAfterIntro->SetActive(false);
  }

  Ref<Engine::Timeline> TimelineOf(const std::string& child) {
    const auto object = Object().Find(child);
    return object ? object->Get<Engine::Timeline>() : nullptr;
  }

  int worldNumber = 0;  // 80 to 84; 0 takes the one that the level's end has stored.
  Ref<Vantor::TypeWriter> yearHolder, winningYearHolder;
  Ref<Engine::SceneObject> disableAfterIntro;
  bool won = false;
  Ref<Engine::Timeline> standard, winning, losing, outro;
  bool introed = false, branched = false, outroing = false, done = false;
};

}  // namespace
}  // namespace Discography

namespace Vantor {
namespace {

// Plays the game's last movie, and then shows what goes with it.
class WorldEnd final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<WorldEnd>& schema) {
    schema.Field("success", &WorldEnd::success)
        .Field("failure", &WorldEnd::failure)
        .Operation("Success", &WorldEnd::Success)
        .Operation("Failure", &WorldEnd::Failure)
        .Operation("ShowInventory", &WorldEnd::ShowInventory);
  }

  // It cannot be skipped the first time.
  Engine::Routine Success() {
    const bool seen = Engine::Prefs().GetInt(Prefs::WATCHED_SUCCESS) != 0;
    Engine::Prefs().SetInt(Prefs::WATCHED_SUCCESS, 1);
    return Screen("succeed.mp4", seen, success);
  }
  Engine::Routine Failure() { return Screen("fail.mp4", false, failure); }

  void ShowInventory() {
    Engine::Screens().SendEvent(Events::LOADING);
    Engine::Scenes().LoadScene(Scenes::MAIN_MENU);
  }

 private:
  void OnStart() override {
    Game().camera = Object().GetInParents<Engine::Camera>();
    Run(Success());
  }

  // Not before, or its buttons could be pressed through the movie.
  static Engine::Routine Screen(std::string movie, bool cancellable, Ref<Engine::SceneObject> afterwards) {
    co_await Engine::PlayMovie(movie, cancellable);
    if (afterwards) afterwards->SetActive(true);
  }

  Ref<Engine::SceneObject> success, failure;
};

}  // namespace
}  // namespace Vantor

namespace Builder {
namespace {

// A computer screen that hides itself at first. Shown again, it stammers out a question and goes on to a
// level.
class EndOfWorld final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<EndOfWorld>& schema) {
    schema.Field("nextLevelNumber", &EndOfWorld::nextLevelNumber, Engine::Positive())
        .Field("screenText", &EndOfWorld::screenText)
        .Rule("expected a screenText", [](auto& self) { return bool(self.screenText); });
  }

 private:
  void OnStart() override {
    Audio().FindPlaylist("1981_1982").Restart();
    Object().SetActive(false);
    armed = true;
  }

  void OnEnable() override {
    if (armed) Run(Stammer());
  }

  Engine::Routine Stammer() {
    static constexpr std::pair<std::string_view, std::string_view> GARBLE[] = {
        {"Red", "0h42l w2 p96y a g1m4?"},    {"", "S4a59 3e 8la6 7 5a2e3"},
        {"Yellow", "8h2l6 w1 93ay a ga49?"}, {"", "Sh3ll 5e pl7y a g2me6"},
        {"Green", "7h64l w- p19y a g2m4?"},  {"", "S3a86 3e 2la8 9 4a3e7"},
        {"Red", "1h2l8 w5 96ay a ga49-?"},   {"", "Sh6ll 2e pl7y a g4me?"}};
    screenText->Object().SetActive(true);
    co_await Seconds(1);
    for (const auto& [sound, text] : GARBLE) co_await Show(sound, text, 0.3f);
    co_await Show("Blue", "Shall we play a game?", 2);
    Engine::Screens().SendEvent(Events::GotoScene(nextLevelNumber));
  }

  Engine::Wait Show(std::string_view sound, std::string_view text, float seconds) {
    if (!sound.empty()) Audio().Play(sound, 1.2f);
    screenText->text = fmt::format("\n\n\n    {}", text);
    return Seconds(seconds);
  }

  int nextLevelNumber = 1;
  Ref<Engine::Text> screenText;
  bool armed = false;
};

// Plays the arcade tune while the credits wait for a button to the menu.
class LoadMainMenu final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<LoadMainMenu>& schema) {
    schema.Operation("LoadMainMenuNow", &LoadMainMenu::LoadMainMenuNow);
  }

  void LoadMainMenuNow() { Engine::Scenes().LoadScene(Scenes::MAIN_MENU); }

 private:
  void OnStart() override { Audio().FindPlaylist("minigame").Restart(); }
};

}  // namespace
}  // namespace Builder

void RegisterWorldEnds(Engine::Registry& registry) {
  registry.Add<Builder::EndOfWorld>("Builder::EndOfWorld");
  registry.Add<Builder::LoadMainMenu>("Builder::LoadMainMenu");
  registry.Add<Discography::WorldEnder>("Discography::WorldEnder");
  registry.Add<Vantor::WorldEnd>("Vantor::WorldEnd");
}
