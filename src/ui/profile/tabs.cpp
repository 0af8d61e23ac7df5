// The scene "Profile": its three tabs, and the one that shows the abilities.

#include "core/names.h"
#include "engine/audio/audio.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/components.h"

namespace Discography {
namespace {

// Shows one tab at a time, beginning with the one that the menu asked for.
class ToggleProfile final : public Engine::Component {
 public:
  // The scene fills these fields, and its buttons can call the three operations by name.
  static void Describe(Engine::Schema<ToggleProfile>& schema) {
    schema.Field("abilities", &ToggleProfile::abilities)
        .Field("achievements", &ToggleProfile::achievements)
        .Field("achievementDetails", &ToggleProfile::achievementDetails)
        .Field("achievementMore", &ToggleProfile::achievementMore)
        .Field("leaderboard", &ToggleProfile::leaderboard)
        .Field("levels", &ToggleProfile::levels)
        .Field("tabButtons", &ToggleProfile::tabButtons)
        .Operation("ShowAchievements", &ToggleProfile::ShowAchievements)
        .Operation("ShowAbilities", &ToggleProfile::ShowAbilities)
        .Operation("ShowLeaderboard", &ToggleProfile::ShowLeaderboard);
  }

  void ShowAchievements() { SetTab(ACHIEVEMENTS); }
  void ShowAbilities() { SetTab(ABILITIES); }
  void ShowLeaderboard() { SetTab(RECORDS); }

 private:
  // The numbers serve twice: as the value stored for the tab that was asked for, and as indices
  // into `tabButtons`, whose buttons must therefore be assigned in this order.
  static constexpr int ACHIEVEMENTS = 0, ABILITIES = 1, RECORDS = 2;

  void OnStart() override {
    const int asked = Engine::Prefs().GetInt(Prefs::CURRENT_PROFILE_TAB);
    // A stored number that is none of the three, say 7, opens the achievements, which keeps the
    // index into the buttons within range.
    SetTab(asked == ABILITIES || asked == RECORDS ? asked : ACHIEVEMENTS);
  }

  // Sets each object outright instead of undoing the last tab, so it works from whatever state the
  // scene starts in. OnStart comes through here too, so the sound also plays on opening.
  void SetTab(int tab) {
    Engine::Audio().Play("Movement");
    achievements->SetActive(tab == ACHIEVEMENTS);
    achievementMore->SetActive(tab == ACHIEVEMENTS);
    // The details close on each change, even when the achievements are asked for again.
    achievementDetails->SetActive(false);
    abilities->SetActive(tab == ABILITIES);
    leaderboard->SetActive(tab == RECORDS);
    // The achievements and the abilities share this object; it gives way to the leaderboard alone.
    levels->SetActive(tab != RECORDS);
    for (const auto& button : tabButtons) {
      button->Get<Engine::Image>()->sprite =
          button == tabButtons[tab] ? button->pressedSprite : button->disabledSprite;
    }
  }

  Engine::Ref<Engine::SceneObject> abilities, achievements, achievementDetails, achievementMore;
  Engine::Ref<Engine::SceneObject> leaderboard, levels;
  std::array<Engine::Ref<Engine::Button>, 3> tabButtons;
};

// Greys out the cards of the moves that the player has yet to learn.
class Abilities final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Abilities>& schema) {
    schema.Field("slide", &Abilities::slide)
        .Field("doubleJump", &Abilities::doubleJump)
        .Field("timeFlip", &Abilities::timeFlip)
        .Field("slideKill", &Abilities::slideKill)
        .Field("diveBomb", &Abilities::diveBomb);
  }

 private:
  // Opaque teal: 0, 119 and 137 of 255.
  static constexpr Engine::Color DISABLE_COLOR{0, 0.466667f, 0.537255f, 1};

  void OnStart() override {
    // The first pair is spelled out because the loop takes its element type from it; the bare
    // braces convert to that.
    for (const auto& [key, card] : {std::pair{Prefs::CAN_SLIDE, slide},
                                    {Prefs::CAN_DOUBLE_JUMP, doubleJump},
                                    {Prefs::CAN_FLIP, timeFlip},
                                    {Prefs::CAN_DIVEBOMB, diveBomb},
                                    {Prefs::DID_SLIDE_KILL, slideKill}}) {
      // Just the number 1 counts as learned.
      if (Engine::Prefs().GetInt(key) != 1) GreyOut(*card);
    }
  }

  static void GreyOut(Engine::SceneObject& card) {
    card.GetInChildren<Engine::Image>()->color = DISABLE_COLOR;
    card.GetInChildren<Engine::Text>()->color = DISABLE_COLOR;
    // Set last, so that this child ends up black even if it is the image that was tinted above.
    card.Find("Image")->Get<Engine::Image>()->color = Engine::BLACK;
  }

  Engine::Ref<Engine::SceneObject> slide, doubleJump, timeFlip, slideKill, diveBomb;
};

}  // namespace
}  // namespace Discography

// The classes sit in an unnamed namespace, so other files reach them through this function, by the
// names given here.
void RegisterProfileTabs(Engine::Registry& registry) {
  registry.Add<Discography::Abilities>("Discography::Abilities");
  registry.Add<Discography::ToggleProfile>("Discography::ToggleProfile");
}
