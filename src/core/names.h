#pragma once

#include <string>

#include "models/abilities.h"

// The strings by which code, scenes and saves find each other. A name that only one file uses stays there.

namespace Tags {
inline constexpr const char* PLAYER = "Player";
inline constexpr const char* PLAYER_WRAPPER = "PlayerWrapper";
inline constexpr const char* PLAYER_LIKE = "PlayerLike";
inline constexpr const char* FOOT = "Foot";
inline constexpr const char* BULLET = "Bullet";
inline constexpr const char* PROJECTILE = "Projectile";
inline constexpr const char* ENEMY = "Enemy";
inline constexpr const char* COLLECTABLE = "Collectable";
inline constexpr const char* POWER_UP = "PowerUp";
inline constexpr const char* BRICK = "Brick";
inline constexpr const char* GROUND = "Ground";
}  // namespace Tags

namespace Layers {
inline constexpr const char* GROUND = "Ground";
inline constexpr const char* ONE_WAY = "OneWay";
inline constexpr const char* HELP = "Help";
}  // namespace Layers

// Keys of the preference store. Players' saves hold them, so they never change. Those of the four abilities,
// such as CAN_SLIDE and DID_SLIDE, are in models/abilities.h, beside the levels that grant them.
namespace Prefs {
inline constexpr const char* DID_JUMP = "didJump";
inline constexpr const char* DID_SLIDE_KILL = "didSlideKill";
inline constexpr const char* DID_KICK_SWITCH = "didKickSwitch";
inline constexpr const char* DID_KIND_WINDER = "didKindWinder";
inline constexpr const char* DID_SLEDGE_HAMMER = "didSledgeHammer";

inline constexpr const char* DIFFICULTY = "Difficulty";
inline constexpr const char* SPEED = "Speed";
inline constexpr const char* MUSIC_VOLUME = "MusicVolume";
inline constexpr const char* FX_VOLUME = "FXVolume";

inline constexpr const char* CURRENT_LEVEL = "CurrentLevel";
inline constexpr const char* CURRENT_WORLD = "CurrentWorld";
inline constexpr const char* CURRENT_PROFILE_TAB = "currentProfileTab";
inline constexpr const char* HIDE_FLASHING_LOGIN = "HideFlashingLogin";
inline constexpr const char* HAS_GAME_CENTER = "HasGameCenter";
inline constexpr const char* PLAY_SEQUENCE = "play_sequence";
inline constexpr const char* WATCHED_SUCCESS = "watched_success";
inline constexpr const char* VISITED_DISCO = "visited_disco";
inline constexpr const char* PORTALS_84_8 = "Portals84_8";

// Which year's closing cut-scene to play, 80 to 84.
inline constexpr const char* END_OF_WORLD = "endOfWorld";
inline std::string SeenEndOfWorld(int shortYear) { return "seenEndOfWorld" + std::to_string(shortYear); }
inline std::string SeenWinning(const std::string& year) { return "seenWinning" + year; }
inline std::string Visited(const std::string& year) { return "Visited" + year; }
// 0 while the next entry to that year's minigame is free.
inline std::string FreePlay(const std::string& year) { return "FreePlay" + year; }
}  // namespace Prefs

// The game events that code sends to the menu controller.
namespace Events {
inline constexpr const char* GOTO_CURRENT_SCENE = "Goto_Current_Scene";
inline constexpr const char* GOTO_MAIN_MENU = "GotoMainMenu";
inline constexpr const char* GOTO_NEXT_LEVEL = "GoToNextLevel";
inline constexpr const char* GOTO_GAME_CENTER = "GotoGameCenter";
inline constexpr const char* HIDE_PAUSE_MENU = "HidePauseMenu";
inline constexpr const char* HIDE_MAIN_CAM = "HideMainCam";
inline constexpr const char* SHOW_HUD = "ShowHud";
inline constexpr const char* DISABLE_HUD = "DisableHud";
inline constexpr const char* END_POWER_UP = "EndPowerUp";
inline constexpr const char* LOADING = "Loading";
inline constexpr const char* DISCOGRAPHY = "Discography";
inline constexpr const char* SHOW_COLLECTION = "ShowCollection";
inline constexpr const char* SHOW_PROFILE = "ShowProfile";
inline constexpr const char* SHOW_LEADERBOARD = "ShowLeaderboard";
inline std::string GotoScene(int level) { return "Goto_Scene_" + std::to_string(level); }
inline std::string LoadScene(int level) { return "Load_Scene_" + std::to_string(level); }
}  // namespace Events

// What GameManager::ShowPanel takes: the object is called "<name> Panel".
namespace Panels {
inline constexpr const char* ABILITY = "Ability";
inline constexpr const char* AWESOME = "Awesome";
inline constexpr const char* CONTINUE = "Continue";
inline constexpr const char* DEATH = "Death";
inline constexpr const char* LEVEL_END = "Level End";
inline constexpr const char* LOW = "Low";
}  // namespace Panels

// Named elements of the screen manager.
namespace Elements {
inline constexpr const char* HUD = "InGameHud";
inline constexpr const char* INVENTORY_MENU = "InventoryMenu";
inline constexpr const char* INVENTORY_SUMMARY = "InventorySummary";
inline constexpr const char* MAIN_MENU = "MainMenu";
inline constexpr const char* POWER_UP = "PowerUp";
inline constexpr const char* POWER_UP_IN_USE = "PowerUpInUse";
inline constexpr const char* SLIDE_BUTTON = "SlideButton";
inline constexpr const char* INVENTORY_CONTROLS = "InventoryControls";
inline constexpr const char* PAUSE = "Pause";
inline constexpr const char* PAUSE_MENU = "PauseMenu";
inline constexpr const char* POWER_UP_SELECT = "PowerUpSelect";
inline constexpr const char* SETTINGS_MENU = "SettingsMenu";
inline constexpr const char* DIFFICULTY_SETTINGS = "DifficultySettings";
inline constexpr const char* SOUND_SETTINGS = "SoundSettings";
inline constexpr const char* MUSIC_MENU = "MusicMenu";
}  // namespace Elements

namespace Scenes {
inline constexpr const char* BOOTSTRAP = "Bootstrap";
inline constexpr const char* INTRO = "intro";
inline constexpr const char* TUTORIAL = "Tutorial";
inline constexpr const char* MAIN_MENU = "MainMenu";
inline constexpr const char* INVENTORY = "Inventory";
inline constexpr const char* PROFILE = "Profile";
inline constexpr const char* CREDITS = "Credits";
inline constexpr const char* END_OF_WORLD = "end_of_world";
}  // namespace Scenes
