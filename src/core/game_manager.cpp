/*
 * Keeps the one manager that outlives scene changes, and with it the records of the player and the
 * level. Instance finds it through a shared slot or has it instantiated; OnWake fills that slot,
 * binds the manager as the records' host and loads them through ReloadPlayer. From then on
 * OnSceneLoaded puts the per-scene state back to its start after a scene load, and OnUpdate
 * refreshes the token total and the text. The Refs to the player, camera, timer and level builder
 * can be null, so the code here tests them before use.
 */
#include "core/game_manager.h"

#include <algorithm>
#include <array>

#include "controller/follow_camera.h"
#include "core/clock.h"
#include "core/level_scene.h"
#include "core/time_keeper.h"
#include "engine/base/application.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/storage/preferences.h"
#include "ui/hud_counters.h"
#include "ui/play_time.h"

namespace Vantor {
namespace {

// One slot, reached through Engine::Use by both Instance and OnWake. While it is empty there is no
// manager yet.
struct TheManager {
  Engine::Ref<GameManager> instance;
};

constexpr float QUITTING_TIME_SCALE = 3;

constexpr const char* CAPTURE_FOLDER = "CaptureOutput";
// Shots per second, used to divide the frame rate: at 60 frames a second 60 / 30 = 2, so every
// second frame is saved. A rate above FRAME_RATE would make the quotient 0, and the remainder by
// it undefined.
constexpr int CAPTURE_RATE = 30;

// Opens the save, unless a record has already asked for it.
void SetDB() { Models::Base::DB(); }

// For scenes to call on a lost run. It has nothing to add: the runner records his own failure as he dies.
void FailLevel() {}

// Runs through the KzCameraHooks that OnWake installs. Both Refs are set here from the same
// object, so they stay a pair.
void RegisterCamera(KzCamera& followCamera) {
  Game().kzCam = followCamera;
  Game().camera = followCamera.Get<Engine::Camera>();
}

}  // namespace

void GameManager::Describe(Engine::Schema<GameManager>& schema) {
  using Self = GameManager;
  schema.Order(-100).Operation("SetDB", &SetDB).Operation("FailLevel", &FailLevel);
  // Scenes and the level's flow.
  schema.Operation("Restart", &Self::Restart)
      .Operation("ReloadPlayer", &Self::ReloadPlayer)
      .Operation("SetLevelToTutorial", &Self::SetLevelToTutorial)
      .Operation("FinishLoad", &Self::FinishLoad)
      .Operation("Begin", &Self::Begin)
      .Operation("Earthquake", &Self::Earthquake)
      .Operation("ClearCheckpoint", &Self::ClearCheckpoint)
      .Operation("ResetCheckpoint", &Self::ResetCheckpoint)
      .Operation("SetCheckpointClock", &Self::SetCheckpointClock)
      .Operation("SkipLevel", &Self::SkipLevel)
      .Operation("EndLevel", &Self::EndLevel)
      .Operation("EndGame", &Self::EndGame)
      .Operation("LoadMenu", &Self::LoadMenu)
      .Operation("LoadMainMenu", &Self::LoadMainMenu)
      .Operation("Quit", &Self::Quit);
  // What is seen and heard.
  schema.Operation("DeathPanel", &Self::DeathPanel)
      .Operation("AbilityPanel", &Self::AbilityPanel)
      .Operation("HideAbilityPanel", &Self::HideAbilityPanel)
      .Operation("ShowLoading", &Self::ShowLoading)
      .Operation("ShowLoadingNow", &Self::ShowLoadingNow)
      .Operation("HideLoading", &Self::HideLoading)
      .Operation("ShowHud", &Self::ShowHud)
      .Operation("ShowPercentages", &Self::ShowPercentages)
      .Operation("HidePlayer", &Self::HidePlayer)
      .Operation("ColorizePlayer", &Self::ColorizePlayer)
      .Operation("TutorialOn", &Self::TutorialOn)
      .Operation("TutorialOff", &Self::TutorialOff)
      .Operation("PlaySound", &Self::PlaySound)
      .Operation("StopSound", &Self::StopSound)
      .Operation("PlayMusic", &Self::PlayMusic)
      .Operation("StopMusic", &Self::StopMusic);
  // The web account and the game service.
  schema.Operation("DisplayFacebook", &Self::DisplayFacebook)
      .Operation("HideFacebook", &Self::HideFacebook)
      .Operation("ProcessAuthentication", &Self::ProcessAuthentication)
      .Operation("GoToGameCenter", &Self::GoToGameCenter)
      .Operation("UpdateGameCenter", &Self::UpdateGameCenter)
      .Operation("ReportLeaderboards", &Self::ReportLeaderboards);
}

GameManager& GameManager::Instance() {
  // A reference to the slot, not a copy: the new manager's OnWake fills the slot during
  // Instantiate, and the return below sees it through this same reference.
  const Engine::Ref<GameManager>& instance = Engine::Use<TheManager>().instance;
  if (!instance) [[unlikely]] {
    Engine::Scenes().Instantiate("game-manager");
  }
  return *instance;
}

void GameManager::OnWake() {
  Engine::Ref<GameManager>& instance = Engine::Use<TheManager>().instance;
  // The first manager stays, with its run and records. Returning here keeps the newcomer from
  // replacing the hooks and the host, or subscribing a second time.
  if (instance) {
    // "Bootstrap" has been loaded again.
    Object().Destroy();
    return;
  }
  instance = this;
  Object().KeepAcrossScenes();
  clock = Get<Clock>();
  Engine::Use<KzCameraHooks>() = {.onWake = RegisterCamera, .findPlayer = [] { return Game().player; }};
  Models::Host::Bind(*this);
  SetDB();
  ReloadPlayer();
  // Has to follow ReloadPlayer, since the top completed level is read from the record just loaded.
  if (Engine::Prefs().StartedAfresh())
    Models::Player::RegainAbilities(currentPlayer.top_completed_level_number);
  // The lambda holds its own copy of the Ref and tests it, so a scene loaded after the manager is
  // gone does nothing.
  Engine::Scenes().Subscribe(Engine::Phase::SceneLoaded, [self = instance] {
    if (self) self->OnSceneLoaded();
  });
}

// Whatever state the last scene was left in, the new one starts from the same.
void GameManager::OnSceneLoaded() {
  // A ResetEarthquake stopped in its wait never reaches the line that clears the flag, so the flag
  // is cleared by hand after this.
  StopRoutines();
  earthquake = false;
  levelEnded = false;
  magneticMinigame = true;
  showAbilityPanelOnResume = false;
  clock->Rewind();
  TimeKeeper::Instance().Normal();
}

void GameManager::OnUpdate() {
  if (totalTokens) totalTokens->UpdateTotal();
  if (capture) CaptureFrame();
  UpdateText();
}

void GameManager::CaptureFrame() {
  if (!Engine::App().editor || Engine::Time().Frame() % (Engine::FRAME_RATE / CAPTURE_RATE) != 0) return;
  std::filesystem::create_directories(CAPTURE_FOLDER);
  Engine::Use<Engine::Screenshots>().Save(fmt::format("{}/shot_{:04}.png", CAPTURE_FOLDER, captureNumber++));
}

// The first year has no entry before it in END_LEVELS and starts at 1. If that year ended at level
// 8, the second would start at 9.
void GameManager::OnStart() {
  if (IsNonPlayable() || restarting) return;
  // A year opens with the level after the last one of the year before, its arcade game.
  for (size_t year = 0; year < Models::YEARS.size(); ++year)
    worldLevelNumbers[std::string(Models::YEARS[year])] = year == 0 ? 1 : Models::END_LEVELS[year - 1] + 1;
}

void GameManager::Restart() {
  restarting = true;
  SetDB();
  ReloadPlayer();
  OnStart();
}

// Both records are replaced whole, so changes held only in these copies are lost.
void GameManager::ReloadPlayer() {
  currentPlayer = Models::Player::Load();
  currentLevel = Models::Level::Load();
  currentPlayer.UpdateItemCounts();
  currentPlayer.Initialize();
}

void GameManager::SetLevelToTutorial() { currentLevel = Models::Level::Load(); }

// The reload replaces currentLevel too, so a score added there but not yet saved does not survive
// the question.
bool GameManager::IsNextScreen(Models::NextScreen screen) {
  ReloadPlayer();
  return currentPlayer.Screen(screen);
}

bool GameManager::IsNonPlayable() {
  return std::ranges::count(nonPlayableWorlds, Engine::Scenes().SceneName()) > 0;
}

bool GameManager::IsMainMenu() { return Engine::Scenes().SceneName() == Scenes::MAIN_MENU; }

// Looks up with find because [] would add an entry for an unknown world.
int GameManager::FirstLevelForCurrentWorld() const {
  const auto first = worldLevelNumbers.find(currentWorld);
  return first == worldLevelNumbers.end() ? 0 : first->second;  // 0 for the settings pages.
}

// The cast drops the fraction: 12.9 gives 12.
int GameManager::PlayerPosition() const { return player ? static_cast<int>(player->Position().x) : 0; }

std::string GameManager::CurrentScene() const { return levelBuilder ? levelBuilder->Name() : ""; }

std::string GameManager::CurrentPanel() const {
  return currentWorld.empty() ? currentLevel.panel : currentWorld;
}

// The level is ended while its builder is still loaded, so the scene change comes last.
void GameManager::LoadMainMenu() {
  LeaveLevel();
  if (camera) camera->Object().SetActive(false);
  Engine::Scenes().LoadScene(Scenes::MAIN_MENU);
}

void GameManager::Quit() {
  Engine::Time().SetScale(QUITTING_TIME_SCALE);
  Engine::App().Quit();
}

Engine::Routine GameManager::ResetEarthquake(float duration) {
  earthquake = true;
  co_await Engine::Seconds(duration);
  earthquake = false;
}

float GameManager::RunTime() { return timer ? timer->ToFloat() : 0; }

}  // namespace Vantor
