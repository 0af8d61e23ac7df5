#include "core/game_manager.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "engine/ui/screens.h"
#include "ui/collection/shelves.h"
#include "ui/menu_handler.h"

namespace Vantor {
namespace {

using Engine::Screens;
using Models::NextScreen;
using Models::YEARS;

constexpr float OPENING_DELAY = 0.1f;
constexpr float LOADING_SCREEN_LINGERS = 0.3f;
constexpr float SECOND_SHOW_DELAY = 0.5f;
constexpr float DROP_IN_RATE = 0.5f;
constexpr const char* SETTINGS_WORLD = "Settings";

constexpr const char* SETTINGS_PAGES[] = {Elements::SETTINGS_MENU, Elements::DIFFICULTY_SETTINGS,
                                          Elements::SOUND_SETTINGS, Elements::MUSIC_MENU};

// Shows that page of the settings alone, or with no name none of them.
void SwitchSettingsTo(std::string_view shown) {
  for (const char* page : SETTINGS_PAGES) page == shown ? Screens().Show(page) : Screens().Hide(page);
}

void ShowCurrentPanel() {
  Screens().Show(Game().CurrentPanel());
  Screens().Show(Game().CurrentPanelLabel());
}

// Until this is set the menu opens on the settings, where the web account is.
int LoginPromptState() { return Engine::Prefs().GetInt(Prefs::HIDE_FLASHING_LOGIN); }

}  // namespace

bool MenuHandler::IsMainMenu() const { return GameManager::IsMainMenu(); }

Engine::Ref<Engine::Camera> MenuHandler::MCam() {
  if (mainCam || !IsMainMenu()) return mainCam;
  if (const auto object = Engine::Scenes().Find("Main GUI Camera")) mainCam = object->Get<Engine::Camera>();
  return mainCam;
}

Engine::Ref<Builder::InventoryCam> MenuHandler::InventoryScript() {
  if (!inventoryCamScript && MCam()) inventoryCamScript = MCam()->Get<Builder::InventoryCam>();
  return inventoryCamScript;
}

void MenuHandler::AimAtShelves() {
  if (const auto view = InventoryScript()) view->SetYear(Game().currentWorld);
}

void MenuHandler::EnterMenu() {
  if (oneTime) {
    Game().HideLoading();
  } else {
    ReallyStart();
    Game().Restart();
  }
  Game().ClearCheckpoint();
  Engine::Prefs().Delete(Prefs::PORTALS_84_8);
  Run(WaitForMenuReload());
}

void MenuHandler::ReallyStart() {
  if (GameManager::IsNonPlayable()) return;
  if (MCam()) MCam()->SetEnabled(true);
  // Silence is never the volume to come back to.
  const float heard = Engine::Audio().ListenerVolume();
  if (heard > 0) volume = heard;
  SwitchSound(heard > 0);
  SwitchMusic(!Engine::Audio().PlaylistsMuted());
  Screens().musicOn = Screens().soundOn = true;
  Game().StopSound("Spaceship");
  Screens().Hide(Elements::POWER_UP_IN_USE);
  if (!IsMainMenu()) return;
  Screens().Hide("Inventory Menu");
  Screens().Hide(Elements::POWER_UP_SELECT);
  HideHud();
  Run(HideLoadingSoon());
}

Engine::Routine MenuHandler::HideLoadingSoon() {
  co_await Engine::Seconds(LOADING_SCREEN_LINGERS);
  Game().HideLoading();
}

Engine::Routine MenuHandler::WaitForMenuReload() {
  const bool showInventory = Game().IsNextScreen(NextScreen::Inventory) && Game().levelForSummary != 0;
  // The shelves are stocked without the last run's gold, which is right only while it has yet to drop in.
  if (!showInventory && !Game().goldItemsCollected.empty()) {
    Game().goldItemsCollected.clear();
    Game().currentPlayer.LoadItems();
  }
  co_await Engine::EndOfFrame();

  if (showInventory) {
    Game().currentWorld = Models::Level::Load(Game().levelForSummary).year;
    Game().currentWorldSettings = false;
    Screens().HideNow(Elements::MAIN_MENU);
    AimAtShelves();
    Screens().Show(Elements::INVENTORY_MENU);
    Screens().Show(Elements::INVENTORY_CONTROLS);
    ShowNewInventory();
    Game().currentPlayer.SetNextScreenToMainMenu();
    co_return;
  }

  co_await Engine::Seconds(OPENING_DELAY);
  const std::string year = TakeOpeningYear();
  LoginPromptState() != 0 ? ShowYear(year) : ShowSettings();
  GotoMainMenu();
}

// The page last looked at. One that is no year, from a damaged store, would open on no page at all.
std::string MenuHandler::TakeOpeningYear() {
  const std::string stored = Engine::Prefs().GetString(Prefs::CURRENT_WORLD);
  return std::ranges::find(YEARS, stored) != YEARS.end() ? stored : std::string(YEARS.front());
}

void MenuHandler::ShowNewInventory() {
  if (!Game().currentPlayer.Screen(NextScreen::Inventory)) return;
  Screens().Show(Elements::INVENTORY_MENU);
  Screens().Show(Game().CurrentPanelLabel());
  Screens().Hide(Elements::INVENTORY_CONTROLS);
  const Engine::Ref<RevealCultureItems> shelves = Game().revealCI[Game().currentWorld];
  if (!shelves) return;
  shelves->dropInRate = DROP_IN_RATE;
  shelves->Show(Game().goldItemsCollected, true);
}

// The view is aimed at the year only as it is first found: every year page aims it as it is turned to.
void MenuHandler::ShowInventory() {
  if (!inventoryCamScript) AimAtShelves();
  Screens().Show(Elements::INVENTORY_MENU);
  Screens().Show(Elements::INVENTORY_CONTROLS);
  Screens().Hide(Elements::MAIN_MENU);
  SwitchSettingsTo({});
  Game().HideFacebook();
}

void MenuHandler::GotoMainMenu() {
  for (const char* element : {Elements::PAUSE, Elements::INVENTORY_MENU, Elements::INVENTORY_SUMMARY,
                              Elements::DIFFICULTY_SETTINGS, Elements::SOUND_SETTINGS}) {
    Screens().Hide(element);
  }
  LoginPromptState() == 1 ? ShowCurrentPanel() : ShowSettings();
  Screens().Show(Elements::MAIN_MENU);
  Game().HideLoading();
  Game().LeaveLevel();
}

void MenuHandler::ShowYear(std::string year) {
  Engine::Prefs().SetString(Prefs::CURRENT_WORLD, year);
  if (TurnTo(std::move(year))) secondShow = Run(ShowPanelAgain());
}

void MenuHandler::ShowYearInventory(std::string year) {
  if (!TurnTo(std::move(year))) return;
  Screens().HideNow(Elements::MAIN_MENU);
  Screens().ShowNow(Elements::INVENTORY_MENU);
}

// Tells whether there are pages to turn in this scene.
bool MenuHandler::TurnTo(std::string year) {
  Game().currentWorld = std::move(year);
  Game().currentWorldSettings = false;
  if (!IsMainMenu()) return false;
  HideAllYears();
  Game().ShowPercentages();
  AimAtShelves();
  ShowCurrentPanel();
  return true;
}

Engine::Routine MenuHandler::ShowPanelAgain() {
  co_await Engine::Seconds(SECOND_SHOW_DELAY);
  Screens().Show(Game().CurrentPanel());
}

std::string MenuHandler::YearAway(int steps) const {
  const auto current = std::ranges::find(YEARS, Game().currentWorld) - YEARS.begin();
  return std::string(YEARS[(current + steps + YEARS.size()) % YEARS.size()]);
}

// The settings page lies beyond either end of the years.
void MenuHandler::Rewind() {
  if (Game().currentWorld == YEARS.front()) return ShowSettings();
  ShowYear(Game().currentWorldSettings ? std::string(YEARS.back()) : LastYear());
}

void MenuHandler::Forward() {
  if (Game().currentWorld == YEARS.back()) return ShowSettings();
  ShowYear(Game().currentWorldSettings ? std::string(YEARS.front()) : NextYear());
}

void MenuHandler::HideAllYears() {
  if (!IsMainMenu()) return;
  secondShow.Stop();
  for (const std::string_view year : YEARS) {
    Screens().Hide(year);
    Screens().Hide(fmt::format("{} Label", year));
  }
  SwitchSettingsTo({});
  Game().HideFacebook();
}

void MenuHandler::ShowSettings() {
  HideAllYears();
  Game().currentWorldSettings = true;
  SwitchSettingsTo(Elements::SETTINGS_MENU);
}

// The sound and music pages are reached from the settings page, whose flag stays set, so the year steps from
// them still lead to either end of the years.
void MenuHandler::ShowSettingsPage(std::string_view page) {
  HideAllYears();
  Game().currentWorld = SETTINGS_WORLD;
  SwitchSettingsTo(page);
}

void MenuHandler::ShowSoundSettings() { ShowSettingsPage(Elements::SOUND_SETTINGS); }
void MenuHandler::ShowMusicSettings() { ShowSettingsPage(Elements::MUSIC_MENU); }

void MenuHandler::ShowDifficultySettings() {
  SwitchSettingsTo(Elements::DIFFICULTY_SETTINGS);
  Game().DisplayFacebook();
}

}  // namespace Vantor
