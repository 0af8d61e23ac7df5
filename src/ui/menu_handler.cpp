#include "ui/menu_handler.h"

#include "core/game_manager.h"
#include "core/level_scene.h"
#include "core/time_keeper.h"
#include "engine/audio/audio.h"
#include "engine/base/application.h"
#include "engine/effects/camera_shake.h"
#include "engine/storage/preferences.h"
#include "engine/ui/screens.h"
#include "player/player.h"
#include "ui/profile/player_level.h"

namespace Vantor {
namespace {

using Engine::Screens;
using Models::LAST_LEVEL;

constexpr int SLIDE_LEVEL = 3;
constexpr float POWER_UP_SECONDS = 10;
constexpr float ABILITY_PANEL_SECONDS = 5;

void Ignore() {}

bool IsLevel(int number) { return number >= 1 && number <= LAST_LEVEL; }

// Whether the game has its handler already; there is only ever one.
struct HandlerInCharge {
  Engine::Ref<MenuHandler> handler;
};

}  // namespace

void MenuHandler::Describe(Engine::Schema<MenuHandler>& schema) {
  schema.Field("oneTime", &MenuHandler::oneTime)
      .Operation("OnGameEvent", &MenuHandler::OnGameEvent)
      .Operation("LoadLevelNumber", &MenuHandler::LoadLevelNumber)
      .Operation("GoToCurrentScene", &MenuHandler::GoToCurrentScene)
      .Operation("LoadScene", &MenuHandler::LoadScene)
      .Operation("Play", &MenuHandler::Play)
      .Operation("Pause", &MenuHandler::Pause)
      .Operation("StartPowerUp", &MenuHandler::StartPowerUp)
      .Operation("EndPowerUpNow", &MenuHandler::EndPowerUpNow)
      .Operation("HideHud", &MenuHandler::HideHud)
      .Operation("FinishLoadingLevel", &MenuHandler::FinishLoadingLevel)
      .Operation("SetMasterVolume", &MenuHandler::SetMasterVolume)
      .Operation("SetMusicVolume", &MenuHandler::SetMusicVolume)
      .Operation("ReallyStart", &MenuHandler::ReallyStart)
      .Operation("ShowNewInventory", &MenuHandler::ShowNewInventory)
      .Operation("HideAllYears", &MenuHandler::HideAllYears)
      .Operation("GotoMainMenu", &MenuHandler::GotoMainMenu)
      .Operation("ShowYear", &MenuHandler::ShowYear)
      .Operation("ShowYearInventory", &MenuHandler::ShowYearInventory)
      .Operation("ShowSettings", &MenuHandler::ShowSettings)
      .Operation("ShowDifficultySettings", &MenuHandler::ShowDifficultySettings)
      .Operation("ShowSoundSettings", &MenuHandler::ShowSoundSettings)
      .Operation("ShowMusicSettings", &MenuHandler::ShowMusicSettings);
  // Buttons may name these, and nothing follows from them.
  for (const char* name : {"GotoGameCenter", "PlayNext"}) schema.Operation(name, &Ignore);
}

void MenuHandler::OnWake() {
  Engine::Ref<MenuHandler>& inCharge = Engine::Use<HandlerInCharge>().handler;
  if (inCharge) return;
  inCharge = this;
  Object().KeepAcrossScenes();
  Screens().gameEventHandler = [self = inCharge](const std::string& event) {
    if (self) self->Guard([&] { self->OnGameEvent(event); });
  };
  Engine::Scenes().Subscribe(Engine::Phase::SceneLoaded, [self = inCharge] {
    if (self) self->OnSceneLoaded();
  });
}

void MenuHandler::OnSceneLoaded() {
  // What the last scene's menu was still about to do must not happen to this one.
  StopRoutines();
  if (IsMainMenu()) return EnterMenu();
  OfferSlideButton();
}

// On the level that teaches sliding the lesson brings the button, but it is given only once.
void MenuHandler::OfferSlideButton() {
  const bool learnt = currentLevelNumber == SLIDE_LEVEL && Engine::Prefs().GetInt(Prefs::DID_SLIDE) == 1;
  if (currentLevelNumber > SLIDE_LEVEL || learnt) Screens().Show(Elements::SLIDE_BUTTON);
}

void MenuHandler::LoadLevelNumber(int number) {
  if (!IsLevel(number)) return;
  Game().currentLevel = Models::Level::Load(number);
  currentLevelNumber = number;
  Engine::Prefs().SetInt(Prefs::CURRENT_LEVEL, number);
  Engine::Prefs().SetString(Prefs::CURRENT_WORLD, Game().currentLevel.year);
  Game().ShowLoadingNow();
  Engine::Analytics().LevelStart(number, {{"version", Models::ANALYTICS_VERSION}});
  Engine::Scenes().LoadScene(number);
}

void MenuHandler::LoadScene(int number) {
  if (IsLevel(number)) currentLevelNumber = number;
}

void MenuHandler::StartAfresh(int number) {
  if (!IsLevel(number)) return;
  Game().deathCount = 0;
  LoadLevelNumber(number);
}

void MenuHandler::GoToCurrentScene() {
  Game().ResetCheckpoint();
  LoadLevelNumber(Game().currentLevel.number);
}

// The game manager's player record is from before the run, and still names the level just finished. The last
// level leads nowhere, so its "next" plays it once more instead of going to the summary.
void MenuHandler::GoToNextLevel() {
  Game().deathCount = 0;
  if (Game().currentLevel.number == LAST_LEVEL) Game().currentLevel.next_level_number = LAST_LEVEL;
  GoOnTo(Models::Player::Load().CurrentLevelNumber());
}

void MenuHandler::PlayNextInWorld() { GoOnTo(Models::Level::NextLevelForYear(Game().currentWorld)); }

// After the last level there is only the summary.
void MenuHandler::GoOnTo(int number) {
  if (Game().currentLevel.next_level_number == 0) {
    Screens().Show(Elements::INVENTORY_SUMMARY);
    if (Game().playerLevel) Game().playerLevel->Show(true);
    Screens().Show(Elements::INVENTORY_MENU);
    return Game().LeaveLevel();
  }
  Screens().Hide(Elements::INVENTORY_SUMMARY);
  Screens().Hide(Elements::INVENTORY_MENU);
  StartAfresh(number);
}

void MenuHandler::OpenPauseMenu() {
  const Engine::Ref<Player> runner = Game().playerScript;
  if (!Game().currentLevel.Minigame() && runner && runner->disableInput) return;
  Screens().ShowNow(Elements::PAUSE_MENU);
  Game().HideAbilityPanel();
  Pause();
}

void MenuHandler::Pause() {
  HideHud();
  TimeKeeper::Instance().Pause();
  inPause = true;
}

void MenuHandler::Play(bool restartMusic) {
  Screens().Hide(Elements::INVENTORY_MENU);
  Screens().Hide(Elements::INVENTORY_SUMMARY);
  if (!std::exchange(inPause, false)) {
    showLoading |= !IsContinuing();
    return GoToCurrentScene();
  }
  TimeKeeper::Instance().Resume(restartMusic);
  for (const char* element : {Elements::PAUSE, Elements::PAUSE_MENU, Elements::POWER_UP_SELECT})
    Screens().Hide(element);
  Game().ShowHud();
  if (Game().showAbilityPanelOnResume) Game().ShowPanel(Panels::ABILITY, ABILITY_PANEL_SECONDS);
}

void MenuHandler::QuitLevel() {
  Screens().HideNow(Elements::PAUSE);
  Screens().Hide(Elements::POWER_UP_SELECT);
  Screens().Hide(Elements::PAUSE_MENU);
  Game().LeaveLevel();
  Game().currentPlayer.SetNextScreenToMainMenu();
}

void MenuHandler::StartPowerUp() {
  if (Game().playerScript) Game().playerScript->StartPowerUp(POWER_UP_SECONDS, false);
}

void MenuHandler::EndPowerUpNow() {
  if (Game().playerScript) Game().playerScript->ReallyEndPowerUp(false);
}

void MenuHandler::PowerUpJump() {
  StartPowerUp();
  if (Game().playerScript) Game().playerScript->SuperJump();
  Play(true);
}

void MenuHandler::PowerUpTurbo() {
  if (const Engine::Ref<Player> runner = Game().playerScript) {
    runner->DoubleSpeed();
    runner->MakeInvincible();
    runner->Flash();
  }
  StartPowerUp();
  Play(true);
}

void MenuHandler::PowerUpBomb() {
  StartPowerUp();
  Engine::ShakeCamera(Engine::Shake::Earthquake);
  Game().Earthquake(POWER_UP_SECONDS);
  Play(true);
}

void MenuHandler::HideHud() {
  Screens().HideNow(Elements::HUD);
  Screens().HideNow(Elements::POWER_UP_IN_USE);
}

void MenuHandler::FinishLoadingLevel() {
  if (Game().levelBuilder) Game().levelBuilder->Begin();
}

bool MenuHandler::IsContinuing() const { return Game().isContinuing; }
bool MenuHandler::IsVisible(std::string_view element) const { return Screens().IsVisible(element); }
void MenuHandler::SetMasterVolume(float value) { Engine::Audio().SetMasterVolume(value); }
void MenuHandler::SetMusicVolume(float value) { Engine::Audio().SetPlaylistMasterVolume(value); }

void MenuHandler::SwitchMusic(bool on) {
  on ? Engine::Audio().UnmuteAllPlaylists() : Engine::Audio().MuteAllPlaylists();
  Screens().Show(on ? "MusicON" : "MusicOFF");
  Screens().Hide(on ? "MusicOFF" : "MusicON");
}

void MenuHandler::SwitchSound(bool on) {
  Engine::Audio().SetListenerVolume(on ? volume : 0);
  Screens().Show(on ? "SoundON" : "SoundOFF");
  Screens().Hide(on ? "SoundOFF" : "SoundON");
}

}  // namespace Vantor
