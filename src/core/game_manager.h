#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/checkpoint.h"
#include "core/names.h"
#include "engine/scene/component.h"
#include "models/host.h"
#include "models/level.h"
#include "models/player.h"

class KzCamera;

namespace Engine {
class Camera;
class Playlist;
}  // namespace Engine

namespace Builder {
class Level;
class LevelEndSummary;
class Noid;
}  // namespace Builder

namespace Discography {
class PlayerLevel;
class Social;
}  // namespace Discography

namespace Vantor {

class Clock;
class ItemCount;
class ItemCountPercentage;
class Player;
class PlayTime;
class PowerUpMessages;
class RevealCultureItems;
class SimplePlayer;
class TextWriter;
class UpdateTotalTokens;
enum class CountdownTypes;

// The state of play from start-up to exit: a blackboard that everyone reads and writes, with the flow of a
// level and a few shared services. Each scene's objects register here, and are absent again once it is
// unloaded.
class GameManager final : public Engine::Component, public Models::Host {
 public:
  using Formats = Models::CultureItem::Formats;

  static void Describe(Engine::Schema<GameManager>& schema);
  // A scene that is opened without "Bootstrap" gets a manager made for it.
  static GameManager& Instance();

  // Records and scenes (game_manager.cpp).
  void Restart();
  void ReloadPlayer();
  // Whatever its name says, the player's current level, as ReloadPlayer loads it.
  void SetLevelToTutorial();
  // Reloads the player's record to answer.
  bool IsNextScreen(Models::NextScreen screen);
  static bool IsNonPlayable();
  static bool IsMainMenu();
  int GetNextLevel() const { return currentLevel.next_level_number; }
  int FirstLevelForCurrentWorld() const;
  int PlayerPosition() const;
  std::string CurrentScene() const;
  // The names of the menu's page for the current year, and of its label.
  std::string CurrentPanel() const;
  std::string CurrentPanelLabel() const { return CurrentPanel() + " Label"; }
  void LoadMainMenu();
  void Quit();
  void Earthquake(float duration) { Run(ResetEarthquake(duration)); }

  // Panels and the HUD (panels.cpp). One panel shows at a time; a duration of 0 or less leaves it up. When
  // ShowPanel returns true, `currentPanel` is that panel.
  bool ShowPanel(std::string_view panelName, float duration);
  // Shows the panel with that text in its writer.
  void WritePanel(std::string_view panelName, float duration, const std::string& text);
  void DeathPanel(const std::string& text);
  void AbilityPanel();
  void HideAbilityPanel();
  void ShowLoading();
  void ShowLoadingNow();
  void HideLoading();
  void ShowHud();
  Engine::Ref<Engine::SceneObject> JumpButton();
  Engine::Ref<Engine::SceneObject> SlideButton(bool force);
  void ShowPercentages();
  // The menu's summary of a level; absent once the menu is unloaded.
  Engine::Ref<Builder::LevelEndSummary> LES();
  void HidePlayer();
  void ColorizePlayer(const std::string& color);
  void TutorialOn() { tutorial = true; }
  void TutorialOff() { tutorial = false; }

  // Sound (sounds.cpp). A group plays from the first PlaySound until as many StopSounds have followed.
  void PlaySound(const std::string& name);
  void StopSound(const std::string& name);
  void PlayMusic();
  void StopMusic();
  Engine::Playlist CurrentPlaylist() const;

  // The run's items (loot.cpp).
  void ResetMemo();
  void UpdateCounts() override;
  Formats GetLoot(Formats format) override;
  bool GetSpecificLoot(Formats format, int index, int goldNumber) override;
  const Models::CultureItem& CurrentLoot() const { return itemsCollected.at(itemsCollected.size() - 1); }

  // Checkpoints (checkpoint.cpp).
  void Checkpoint(bool startRunning, float cameraY, bool free, float playerY);
  void ClearCheckpoint() { lastCheckpoint.reset(); }
  bool StartingFromCheckpoint() { return StartsFromCheckpointOf(currentLevel.number); }
  bool StartRunning() const { return lastCheckpoint && lastCheckpoint->running; }
  float CheckpointOffset() { return StartingFromCheckpoint() ? lastCheckpoint->time : 0; }
  void Checkpoint(const CheckpointData& data);
  void ResetCheckpoint() { checkpoint.reset(); }
  Engine::Vec3 LastCameraPosition(Engine::Vec3 position) const;
  Engine::Vec3 LastPlayerPosition(Engine::Vec3 position) const;
  void SetCheckpointClock();

  // The start of a level (level_start.cpp).
  void Begin();
  void PrepareUIObjects(bool force);
  // The runner has appeared: the clocks start.
  void PrepareUI();
  void FinishLoad() { Run(ReallyFinishLoad()); }

  // Death, continue and skip (death.cpp).
  void KillPlayer(bool canContinue, bool overrideInvincibility = false);
  void CountdownComplete(CountdownTypes type);
  void ContinuePanel();
  void Die();
  void EndGame();
  void LoadMenu();
  static int SkipsLeft();
  bool HasSkip() override;
  // False when nothing was skipped.
  bool SkipLevel();

  // The end of a level (level_end.cpp). EndLevel acts once in a scene.
  void EndLevel(bool freeze);
  bool LevelEnded() const { return levelEnded; }
  // Saves the run, and tells whether that worked.
  bool End();
  // Lets go of ladders and freezes the player, before the level is left. Safe outside a level.
  void LeaveLevel();

  // The web account and its panel (online/account.cpp).
  static bool PlayerAccount();
  static std::string PlayerEmail();
  static std::string PlayerUid();
  void DisplayFacebook();
  void HideFacebook();

  // The game service (online/game_service_reports.cpp). A sign-in is never started here: its result comes
  // from outside.
  void ProcessAuthentication(bool success);
  void GoToGameCenter();
  void UpdateGameCenter();
  void ReportLeaderboards();

  // The scenes in which the manager does no level work. The list is the game's whole plan of such scenes:
  // "1981_8_post", "1982_to_1983", "1984_to_end", "Leaderboard" and "story_4" are not built (the records are
  // a tab of the profile), so they never match, and a scene added under one of those names is covered at
  // once.
  static constexpr std::array<std::string_view, 14> nonPlayableWorlds{Scenes::END_OF_WORLD,
                                                                      "1981_8_post",
                                                                      "1983_to_1984",
                                                                      "1982_to_1983",
                                                                      "1984_to_end",
                                                                      Scenes::INVENTORY,
                                                                      "Leaderboard",
                                                                      Scenes::PROFILE,
                                                                      "story_1",
                                                                      "story_2",
                                                                      "story_3",
                                                                      "story_4",
                                                                      "story_5",
                                                                      "story_6"};

  Models::Level currentLevel;
  Models::Player currentPlayer;
  // The year being played or shown, which also names the playlist.
  std::string currentWorld = "1980";
  bool currentWorldSettings = false;

  // The run. The menu reads the lists after the level.
  std::vector<Models::CultureItem> itemsCollected, goldItemsCollected;
  int vhsCount = 0, cartridgeCount = 0, cassetteCount = 0;
  int deathCount = 0;
  int levelForSummary = 0;
  std::optional<Vantor::Checkpoint> lastCheckpoint;
  std::optional<CheckpointData> checkpoint;
  bool isContinuing = false;
  bool noBonus = false;
  bool earthquake = false;
  bool magneticMinigame = true;
  bool showAbilityPanelOnResume = false;
  bool tutorial = true;
  bool gameCenter = false;

  // Switches for development.
  bool hideHud = false, noText = false, capture = false;

  // Registered by a level's objects. The players and the cameras are in place before anything starts.
  Engine::Ref<Engine::SceneObject> player;
  Engine::Ref<Player> playerScript;
  Engine::Ref<SimplePlayer> simplePlayer;
  Engine::Ref<Engine::Camera> camera;
  Engine::Ref<KzCamera> kzCam;
  Engine::Ref<Clock> clock;
  Engine::Ref<PlayTime> timer;
  Engine::Ref<PowerUpMessages> powerUI;
  Engine::Ref<Builder::Level> levelBuilder;
  Engine::Ref<Builder::Noid> noid;
  Engine::Ref<Engine::SceneObject> boss;
  // The giant who follows the runner registers here; nothing asks for him yet.
  Engine::Ref<Engine::SceneObject> backflipAdvancer;
  std::vector<Engine::Vec2> groundPoints;

  Engine::Ref<Engine::SceneObject> loadingScreen, currentPanel, abilityPanel, levelEndPanel;
  // The writer that wrote last, and the seconds until it is emptied.
  Engine::Ref<TextWriter> clearTextObject;
  float clearTextTimer = CLEAR_TEXT_IDLE;
  static constexpr float CLEAR_TEXT_IDLE = 3000;

  // Registered by the menu's objects.
  Engine::Ref<Discography::PlayerLevel> playerLevel;
  Engine::Ref<Discography::Social> social;
  Engine::Ref<ItemCountPercentage> cartridgePercent, cassettePercent, vhsPercent;
  Engine::Ref<ItemCount> cartridgeDisplayCount, cassetteDisplayCount, vhsDisplayCount;
  Engine::Ref<UpdateTotalTokens> totalTokens;
  // Each year's shelves, by year.
  std::map<std::string, Engine::Ref<Engine::SceneObject>> cartridges, cassettes, vhsTapes;
  std::map<std::string, Engine::Ref<RevealCultureItems>> revealCI;
  Engine::Ref<Engine::SceneObject> inventorySummary;
  Engine::Ref<Builder::LevelEndSummary> levelEndSummary;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnSceneLoaded();

  Models::Player& CurrentPlayer() override { return currentPlayer; }
  std::vector<Models::CultureItem>& ItemsCollected() override { return itemsCollected; }
  const std::vector<Models::CultureItem>& GoldItemsCollected() override { return goldItemsCollected; }
  void CountItem(Formats format) override;
  bool MagneticMinigame() override { return magneticMinigame; }
  std::optional<Magnets> PlayerMagnets() override;
  bool StartsFromCheckpointOf(int number) override {
    return lastCheckpoint && lastCheckpoint->levelNumber == number;
  }
  float RunTime() override;
  Engine::Vec3 RunnerPosition() override { return player ? player->Position() : Engine::Vec3(); }

  Engine::Routine ResetEarthquake(float duration);
  Engine::Routine ReallyFinishLoad();
  Engine::Ref<Engine::SceneObject> FindInGui(std::string_view path);
  Engine::Ref<Engine::SceneObject> FindInBottomBar(std::string_view name);
  void ShowTitle();
  void TakeItem(const Models::CultureItem& item);
  void UpdateText();
  void CaptureFrame();

  Engine::Ref<Engine::SceneObject> gui, hud;
  Engine::Ref<TextWriter> displayYear, displayLevel;
  std::map<std::string, int> soundCount;
  bool currentPanelIsDecisive = false;
  bool firstTime = true;
  // From the first scene that starts afresh on, the one-time work is done.
  bool restarting = false;
  // Each year's first level, for FirstLevelForCurrentWorld.
  std::map<std::string, int> worldLevelNumbers;
  bool levelEnded = false;
  int captureNumber = 0;
};

inline GameManager& Game() { return GameManager::Instance(); }

}  // namespace Vantor
