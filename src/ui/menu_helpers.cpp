// The small components behind the menu's buttons and its touches.

#include "core/game_manager.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/storage/preferences.h"
#include "engine/ui/screens.h"
#include "player/player.h"
#include "ui/components.h"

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

void RegisterMenuHelpers(Engine::Registry& registry) {
  registry.Add<Arcade::AdaptingEventSystemDragThreshold>("Arcade::AdaptingEventSystemDragThreshold");
  registry.Add<Builder::ProgressReset>("Builder::ProgressReset");
  registry.Add<Builder::Redirect>("Builder::Redirect");
}
