#include <charconv>

#include "core/game_manager.h"
#include "engine/base/application.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "engine/ui/screens.h"
#include "ui/menu_handler.h"

namespace Vantor {
namespace {

using Engine::Screens;
using Models::YEARS;

constexpr int ACHIEVEMENTS_TAB = 0, RECORDS_TAB = 2;

// The number in an event such as "Goto_Scene_12", which may stand among other words.
std::optional<int> NumberAfter(std::string_view prefix, std::string_view event) {
  const size_t start = event.find(prefix);
  if (start == std::string_view::npos || event.find('_') < start) return std::nullopt;
  if (start > 0 && std::isalnum(static_cast<unsigned char>(event[start - 1]))) return std::nullopt;
  event.remove_prefix(start + prefix.size());
  event = event.substr(0, event.find('_'));
  int number = 0;
  const auto [end, error] = std::from_chars(event.begin(), event.end(), number);
  return error == std::errc() && end == event.end() ? std::optional(number) : std::nullopt;
}

void Open(std::string_view scene) { Engine::Scenes().LoadScene(scene); }

void OpenProfile(int tab) {
  Engine::Prefs().SetInt(Prefs::CURRENT_PROFILE_TAB, tab);
  Open(Scenes::PROFILE);
}

void OpenCredits() {
  Screens().Hide(Elements::INVENTORY_MENU);
  Screens().Hide(Elements::MAIN_MENU);
  Open(Scenes::CREDITS);
}

void LeaveMainMenuFor(std::string_view page) {
  Screens().Show(page);
  Screens().Hide(Elements::MAIN_MENU);
}

void LeaveYearForSettings() {
  Screens().Hide(Game().CurrentPanel());
  Screens().Hide(Game().CurrentPanelLabel());
  Screens().Show(Elements::SETTINGS_MENU);
}

void SwitchButtons(bool on) {
  Screens().Show(on ? "ButtonsOn" : "ButtonsOff");
  Screens().Hide(on ? "ButtonsOff" : "ButtonsOn");
  on ? Screens().Show(Elements::SLIDE_BUTTON) : Screens().Hide(Elements::SLIDE_BUTTON);
  on ? Game().TutorialOn() : Game().TutorialOff();
}

}  // namespace

void MenuHandler::OnGameEvent(const std::string& event) {
  if (RunNamedEvent(event)) return;
  if (std::ranges::find(YEARS, event) != YEARS.end()) return ShowYear(event);
  if (const auto number = NumberAfter("Goto_Scene_", event)) return StartAfresh(*number);
  if (const auto number = NumberAfter("Load_Scene_", event)) return LoadScene(*number);
}

struct MenuHandler::NamedEvent {
  std::string_view event;
  void (*run)(MenuHandler&);
};

std::span<const MenuHandler::NamedEvent> MenuHandler::NamedEvents() {
  using Menu = MenuHandler&;
  // clang-format off
  static constexpr NamedEvent TABLE[] = {
      // Levels.
      {"Play", [](Menu menu) {
         Screens().Hide(Game().CurrentPanel());
         menu.StartAfresh(Game().currentPlayer.CurrentLevelNumber());
       }},
      {Events::GOTO_CURRENT_SCENE, [](Menu menu) { menu.GoToCurrentScene(); }},
      {Events::GOTO_NEXT_LEVEL,    [](Menu menu) { menu.GoToNextLevel(); }},
      {"PlayNextInWorld",          [](Menu menu) { menu.PlayNextInWorld(); }},
      {"Skip",                     [](Menu menu) { menu.FinishLoadingLevel(); }},
      {Events::LOADING,            [](Menu menu) { if (std::exchange(menu.showLoading, false)) Game().ShowLoadingNow(); }},

      // The pause and the HUD.
      {"Pause",                 [](Menu menu) { menu.OpenPauseMenu(); }},
      {"GoToPauseMenu",         [](Menu menu) { menu.OpenPauseMenu(); }},
      {"Resume",                [](Menu menu) { menu.Play(false); }},
      {Events::HIDE_PAUSE_MENU, [](Menu menu) { menu.QuitLevel(); Open(Scenes::MAIN_MENU); }},
      {"JustHidePauseMenu",     [](Menu menu) { menu.QuitLevel(); }},
      {"GotoPowerUpMenu",       [](Menu menu) { Screens().Show(Elements::POWER_UP_SELECT); menu.Pause(); }},
      {"PowerUpJump",           [](Menu menu) { menu.PowerUpJump(); }},
      {"PowerUpTurbo",          [](Menu menu) { menu.PowerUpTurbo(); }},
      {"PowerUpBomb",           [](Menu menu) { menu.PowerUpBomb(); }},
      {Events::END_POWER_UP,    [](Menu menu) { menu.EndPowerUpNow(); }},
      {Events::SHOW_HUD,        [](Menu) { Game().ShowHud(); }},
      {Events::DISABLE_HUD,     [](Menu menu) { menu.HideHud(); }},
      {"ShowButtons",           [](Menu) { SwitchButtons(true); }},
      {"HideButtons",           [](Menu) { SwitchButtons(false); }},

      // Other scenes.
      {"LoadMainMenu",           [](Menu) { Open(Scenes::MAIN_MENU); }},
      {"ShowCredits",            [](Menu) { OpenCredits(); }},
      {Events::DISCOGRAPHY,      [](Menu) { Open(Scenes::INVENTORY); }},
      {Events::SHOW_COLLECTION,  [](Menu) { Open(Scenes::INVENTORY); }},
      {Events::SHOW_PROFILE,     [](Menu) { OpenProfile(ACHIEVEMENTS_TAB); }},
      {Events::SHOW_LEADERBOARD, [](Menu) { OpenProfile(RECORDS_TAB); }},
      {"ApplicationQuit",        [](Menu) { Engine::App().Quit(); }},

      // The menu's pages.
      {Events::GOTO_MAIN_MENU,   [](Menu menu) { menu.GotoMainMenu(); }},
      {Events::HIDE_MAIN_CAM,    [](Menu menu) { if (menu.MCam()) menu.MCam()->SetEnabled(false); }},
      {"Rewind",                 [](Menu menu) { menu.Rewind(); }},
      {"Forward",                [](Menu menu) { menu.Forward(); }},
      {"RewindInventory",        [](Menu menu) { menu.ShowYearInventory(menu.LastYear()); }},
      {"ForwardInventory",       [](Menu menu) { menu.ShowYearInventory(menu.NextYear()); }},
      {"ShowInventory",          [](Menu menu) { menu.ShowInventory(); }},
      {"ShowSettings",           [](Menu menu) { menu.ShowSettings(); }},
      {"ShowDifficultySettings", [](Menu menu) { menu.ShowDifficultySettings(); }},
      {"Settings",               [](Menu) { LeaveMainMenuFor(Elements::SETTINGS_MENU); }},
      {"LevelSelect",            [](Menu) { LeaveMainMenuFor("LevelSelectMenu"); }},
      {"GotoQuitMenu",           [](Menu) { LeaveMainMenuFor("QuitMenu"); }},
      {"Tutorial",               [](Menu) { LeaveYearForSettings(); }},
      {"MusicOn",                [](Menu menu) { menu.SwitchMusic(true); }},
      {"MusicOff",               [](Menu menu) { menu.SwitchMusic(false); }},
      {"SoundOn",                [](Menu menu) { menu.SwitchSound(true); }},
      {"SoundOff",               [](Menu menu) { menu.SwitchSound(false); }},
  };
  // clang-format on
  return TABLE;
}

bool MenuHandler::RunNamedEvent(std::string_view event) {
  const auto row = std::ranges::find(NamedEvents(), event, &NamedEvent::event);
  if (row == NamedEvents().end()) return false;
  row->run(*this);
  return true;
}

bool MenuHandler::Handles(std::string_view event) {
  return std::ranges::find(NamedEvents(), event, &NamedEvent::event) != NamedEvents().end() ||
         std::ranges::find(YEARS, event) != YEARS.end() || NumberAfter("Goto_Scene_", event) ||
         NumberAfter("Load_Scene_", event);
}

std::vector<std::string> MenuHandler::EventNames() {
  std::vector<std::string> names(YEARS.begin(), YEARS.end());
  for (const NamedEvent& row : NamedEvents()) names.emplace_back(row.event);
  return names;
}

}  // namespace Vantor
