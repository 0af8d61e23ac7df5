#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {
class Camera;
}

namespace Builder {
class InventoryCam;
}

namespace Vantor {

// Turns the named game events into scene loads, pauses and menu pages. It lives from start-up to exit.
class MenuHandler final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<MenuHandler>& schema);

  // menu_events.cpp. Unknown and malformed events are ignored.
  void OnGameEvent(const std::string& event);
  // Whether OnGameEvent answers `event`, so that content naming another is refused; and the names it knows.
  static bool Handles(std::string_view event);
  static std::vector<std::string> EventNames();

  // Levels and the pause: menu_handler.cpp. A number that is no level's is ignored.
  void LoadLevelNumber(int number);
  void GoToCurrentScene();
  void LoadScene(int number);
  // Ends the pause. Outside one it restarts the level.
  void Play(bool restartMusic);
  void Pause();
  void StartPowerUp();
  void EndPowerUpNow();
  void HideHud();
  void FinishLoadingLevel();
  bool IsContinuing() const;
  bool IsVisible(std::string_view element) const;
  void SetMasterVolume(float value);
  void SetMusicVolume(float value);

  // The menu's pages: menu_pages.cpp.
  bool IsMainMenu() const;
  Engine::Ref<Engine::Camera> MCam();
  Engine::Ref<Builder::InventoryCam> InventoryScript();
  void ReallyStart();
  void GotoMainMenu();
  void ShowYear(std::string year);
  void ShowYearInventory(std::string year);
  void ShowNewInventory();
  std::string LastYear() const { return YearAway(-1); }
  std::string NextYear() const { return YearAway(1); }
  void HideAllYears();
  void ShowSettings();
  void ShowDifficultySettings();
  void ShowSoundSettings();
  void ShowMusicSettings();

  bool inPause = false;
  int currentLevelNumber = 0;

 private:
  void OnWake() override;
  void OnSceneLoaded();
  void OfferSlideButton();

  struct NamedEvent;
  static std::span<const NamedEvent> NamedEvents();
  bool RunNamedEvent(std::string_view event);
  void StartAfresh(int number);
  void GoToNextLevel();
  void PlayNextInWorld();
  void GoOnTo(int number);
  void OpenPauseMenu();
  void QuitLevel();
  void PowerUpJump();
  void PowerUpTurbo();
  void PowerUpBomb();
  void SwitchMusic(bool on);
  void SwitchSound(bool on);

  void EnterMenu();
  Engine::Routine WaitForMenuReload();
  Engine::Routine HideLoadingSoon();
  Engine::Routine ShowPanelAgain();
  static std::string TakeOpeningYear();
  bool TurnTo(std::string year);
  void AimAtShelves();
  std::string YearAway(int steps) const;
  void ShowSettingsPage(std::string_view page);
  void Rewind();
  void Forward();
  void ShowInventory();

  bool oneTime = false;  // Leaves the game manager as it is when the menu loads.
  float volume = 1;      // What "SoundOn" restores.
  bool showLoading = false;
  Engine::Ref<Engine::Camera> mainCam;
  Engine::Ref<Builder::InventoryCam> inventoryCamScript;
  Engine::RoutineHandle secondShow;
};

}  // namespace Vantor
