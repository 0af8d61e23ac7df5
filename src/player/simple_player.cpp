/*
 * Registers the player with the game, restores his place from the checkpoint and carries out his
 * death. OnWake sets the position and OnStart the camera, unless the free-play lock keeps him out.
 * Kill checks whether he can be hurt, Die opens the invulnerability window, and Death either ends
 * the level after a delay or freezes him and ends the game at once.
 */
#include "player/simple_player.h"

#include "core/clock.h"
#include "core/game_manager.h"
#include "core/names.h"
#include "core/time_keeper.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "engine/ui/screens.h"
#include "ui/phrase.h"
#include "ui/play_time.h"

namespace Vantor {
namespace {

constexpr std::array<std::string_view, 4> MINIGAME_YEARS{"1980", "1981", "1982", "1983"};
constexpr float LOCK_HUD_DELAY = 0.2f;
constexpr float LOCK_FREEZE_DELAY = 1;
constexpr float END_LEVEL_DELAY = 1;
// Longer than END_LEVEL_DELAY, so EndLevelSoon has finished before the object it runs on is
// destroyed.
constexpr float DESTROY_DELAY = 3;

}  // namespace

void SimplePlayer::Describe(Engine::Schema<SimplePlayer>& schema) {
  schema.Field("godMode", &SimplePlayer::godMode)
      .Field("dieDelay", &SimplePlayer::dieDelay)
      .Field("dieImmediate", &SimplePlayer::dieImmediate)
      .Field("disableOnDeath", &SimplePlayer::disableOnDeath)
      .Field("destroyOnDeath", &SimplePlayer::destroyOnDeath)
      .Field("lockPanel", &SimplePlayer::lockPanel)
      .Field("invulnerabilityDuration", &SimplePlayer::invulnerabilityDuration)
      .Operation("Freeze", &SimplePlayer::Freeze)
      .Operation("Unfreeze", &SimplePlayer::Unfreeze)
      .Operation("Die", &SimplePlayer::Die)
      .Operation("MainMenu", &SimplePlayer::MainMenu);
}

void SimplePlayer::OnWake() {
  anim = Get<Engine::Animator>();
  GameManager& game = Game();
  game.player = Object();
  if (game.checkpoint) {
    // Clears away what lies before the checkpoint; entries that are already gone are null and
    // skipped.
    for (const auto& passed : game.checkpoint->EarlierObjects()) {
      if (passed) passed->Destroy();
    }
  }
  Object().SetPosition(game.LastPlayerPosition(Position()));
}

void SimplePlayer::OnStart() {
  GameManager& game = Game();
  camera = game.camera;
  game.simplePlayer = this;
  game.PlayMusic();
  // A locked-out player returns early, so neither the timer nor the camera's checkpoint position
  // is set.
  if (lockPanel && !PassFreePlayLock()) {
    Run(FreezeIn(LOCK_FREEZE_DELAY));
    return;
  }
  if (dieImmediate && game.timer) game.timer->Begin();
  if (camera) camera->Object().SetPosition(game.LastCameraPosition(camera->Position()));
}

void SimplePlayer::OnUpdate() { invulnerabilityTimer -= DeltaTime(); }

void GrantFreePlay(const std::string& year) { Engine::Prefs().SetInt(Prefs::FreePlay(year), 0); }

// A stored 0 means that the free entry is unused: this entry spends it by writing 1. From then on
// only SolidGold(year) lets him in, until GrantFreePlay writes 0 again. Years without a minigame
// pass without touching the panel or the preference.
bool SimplePlayer::PassFreePlayLock() {
  const std::string& year = Game().currentLevel.year;
  if (std::ranges::count(MINIGAME_YEARS, year) == 0) return true;

  const std::string spent = Prefs::FreePlay(year);
  if (Engine::Prefs().GetInt(spent) == 0) {
    Engine::Prefs().SetInt(spent, 1);
  } else if (!Models::Level::SolidGold(year)) {
    return false;
  }
  lockPanel->SetActive(false);
  return true;
}

Engine::Routine SimplePlayer::FreezeIn(float seconds) {
  co_await Engine::Seconds(LOCK_HUD_DELAY);
  Engine::Screens().HideNow(Elements::HUD);
  // Adds to the wait above, so the laugh and the freeze come 1.2 seconds after the start.
  co_await Engine::Seconds(seconds);
  Engine::Audio().Play("Laugh");
  TimeKeeper::Instance().AlmostFreeze();
}

void SimplePlayer::Kill(bool /*canContinue*/, bool overrideInvincibility) {
  // Clears the flag for good, not just for this kill. The invulnerability window still applies
  // afterwards.
  if (overrideInvincibility) invincible = false;
  if (!invincible && invulnerabilityTimer <= 0) Die();
}

void SimplePlayer::Die() {
  dieing = true;
  // Kill refuses further deaths until OnUpdate has counted this down to 0, two seconds by default.
  invulnerabilityTimer = invulnerabilityDuration;
  Death();
}

void SimplePlayer::Death() {
  if (godMode) return;
  if (disableOnDeath) disableOnDeath->SetActive(false);

  GameManager& game = Game();
  if (dieImmediate) {
    if (anim) anim->SetBool("Dead", true);
    Engine::Audio().Play("Death");
    if (game.clock) game.clock->Stop();
    Run(EndLevelSoon());
  } else {
    Freeze();
    game.Die();
    game.EndGame();
    dieing = false;
  }
  if (game.currentLevel.Minigame()) game.DeathPanel(Phrase::Rand(false));
  if (destroyOnDeath) Run(DestroySoon());
}

Engine::Routine SimplePlayer::EndLevelSoon() {
  co_await Engine::Seconds(END_LEVEL_DELAY);
  Game().EndLevel(true);
}

Engine::Routine SimplePlayer::DestroySoon() {
  co_await Engine::Seconds(DESTROY_DELAY);
  Object().Destroy();
}

void SimplePlayer::MainMenu() { Game().LoadMainMenu(); }

}  // namespace Vantor
