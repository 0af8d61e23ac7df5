#include "core/game_manager.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "ui/components.h"

namespace Vantor {
namespace {

// The level buttons of a year's page, which are its children: only those that the player has reached show.
class YearPanel final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<YearPanel>& schema) {
    schema.Field("startingLevelNumber", &YearPanel::startingLevelNumber, Engine::Positive())
        .Operation("UpdateButtons", &YearPanel::UpdateButtons);
  }

  void UpdateButtons() {
    const int lastOpen = Models::Player::Load().top_completed_level_number + 1;
    int number = startingLevelNumber;
    for (Engine::SceneObject* button : Object().Children()) {
      button->SetActive(number <= lastOpen);
      if (number <= lastOpen) Decorate(*button, number);
      ++number;
    }
  }

 private:
  void OnStart() override { UpdateButtons(); }

  static void Decorate(Engine::SceneObject& button, int number) {
    if (const auto star = button.Find("star")) star->SetActive(Models::Level::SolidGold(number));
    if (const auto title = button.Find("Title"))
      title->Get<Engine::Text>()->text = Models::Level::Load(number).name;
  }

  int startingLevelNumber = 1;
};

}  // namespace
}  // namespace Vantor

namespace Builder {
namespace {

// Puts a current level that is out of range back on the last.
class ResetCurrentLevel final : public Engine::Component {
  void OnStart() override {
    Models::Level& level = Vantor::Game().currentLevel;
    if (level.number > 0 && level.number <= Models::LAST_LEVEL) return;
    level = Models::Level::Load(Models::LAST_LEVEL);
    Engine::Prefs().SetInt(Prefs::CURRENT_LEVEL, level.number);
    Engine::Prefs().SetString(Prefs::CURRENT_WORLD, level.year);
  }
};

}  // namespace
}  // namespace Builder

void RegisterYearPages(Engine::Registry& registry) {
  registry.Add<Vantor::YearPanel>("Vantor::YearPanel");
  registry.Add<Builder::ResetCurrentLevel>("Builder::ResetCurrentLevel");
}
