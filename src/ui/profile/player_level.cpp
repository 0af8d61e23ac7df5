/*
 * Shows the badge of the player's current level, and plays a staged reveal when that level differs
 * from the one last seen. PlayerLevel registers itself with the game on waking, picks one badge
 * from its list and switches the others off. The chosen PlayerLevelReveal then shows its parts, at
 * once or step by step. The last seen level is kept in the preferences.
 */
#include "ui/profile/player_level.h"

#include "core/game_manager.h"
#include "engine/audio/audio.h"
#include "engine/storage/preferences.h"

namespace Discography {
namespace {

using Vantor::Game;

constexpr const char* LAST_SEEN_PLAYER_LEVEL = "LastSeenPlayerLevel";
constexpr float REVEAL_STEP = 0.5f;

// Only switches parts on, so a staged reveal depends on their being hidden beforehand. Unset parts
// are skipped.
void ShowParts(std::initializer_list<Engine::Ref<Engine::SceneObject>> parts) {
  for (const auto& part : parts) {
    if (part) part->SetActive(true);
  }
}

bool InProfile() { return Engine::Scenes().SceneName() == Scenes::PROFILE; }

bool AfterBoss() {
  // A summary level of 0 means there is none, and the test keeps it from being loaded.
  return Game().levelForSummary != 0 && Models::Level::Load(Game().levelForSummary).BossScene();
}

}  // namespace

void PlayerLevelReveal::Describe(Engine::Schema<PlayerLevelReveal>& schema) {
  schema.Field("level", &PlayerLevelReveal::level)
      .Field("glow", &PlayerLevelReveal::glow)
      .Field("title", &PlayerLevelReveal::title);
}

void PlayerLevelReveal::Reveal(bool newLevel) {
  Engine::Audio().Play("Open");
  if (newLevel) {
    Run(RevealOverTime());
  } else {
    ShowParts({glow, level, title});
  }
}

// The level appears after half a second, the glow and title after a full one.
Engine::Routine PlayerLevelReveal::RevealOverTime() {
  co_await Engine::Seconds(REVEAL_STEP);
  ShowParts({level});
  Engine::Audio().Play("Movement");
  co_await Engine::Seconds(REVEAL_STEP);
  ShowParts({glow, title});
  Engine::Audio().Play("Level End");
}

void PlayerLevel::Describe(Engine::Schema<PlayerLevel>& schema) {
  schema.Field("levels", &PlayerLevel::levels)
      .Rule("it needs a badge for each player level",
            [](const PlayerLevel& badge) {
              return std::ssize(badge.levels) == Models::Player::PlayerLevelAt(Models::LAST_LEVEL);
            })
      .Operation("Show", &PlayerLevel::Show);
}

void PlayerLevel::OnWake() { Game().playerLevel = this; }

void PlayerLevel::OnStart() {
  if (InProfile()) Show(false);
}

void PlayerLevel::Show(bool reveal) {
  Game().ReloadPlayer();
  currentLevel = Game().currentPlayer.PlayerLevel();
  // Leaves before the preference is written, so a new level still counts as unseen at the next
  // Show.
  if (!InProfile() && AfterBoss()) return;

  const Engine::Ref<PlayerLevelReveal> earned = levels[LevelIndex()];
  for (const auto& badge : levels) badge->Object().SetActive(badge == earned);
  // Has to read the preference before the next line overwrites it, or no level would ever look
  // new.
  earned->Reveal(reveal && Engine::Prefs().GetInt(LAST_SEEN_PLAYER_LEVEL) != currentLevel);
  Engine::Prefs().SetInt(LAST_SEEN_PLAYER_LEVEL, currentLevel);
}

}  // namespace Discography
