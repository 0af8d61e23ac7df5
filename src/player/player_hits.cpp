// What a hit costs the runner: his shield, a life, or the run.

#include "controller/ladder.h"
#include "controller/railings.h"
#include "core/game_manager.h"
#include "core/names.h"
#include "core/time_keeper.h"
#include "engine/audio/audio.h"
#include "engine/base/application.h"
#include "engine/effects/camera_shake.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/screens.h"
#include "player/player.h"
#include "ui/phrase.h"

namespace Vantor {
namespace {

using Body = KzCharacterController::State;

// A hit this soon after the last lost life, or after he starts, is fatal.
constexpr float HIT_GUARD = 0.3f;
constexpr float LOST_LIFE_GRACE = 1.5f;
constexpr float POP_GRACE = 2.5f;
constexpr float POP_INTERVAL = 3;
constexpr float CONTINUE_GRACE = 2.5f;
constexpr float DIE_DELAY = 0.1f;
constexpr float DEATH_BEAT = 1;
constexpr float ABILITY_PANEL_TIME = 5;

// PreKill calls this before the respawn move, so the position reported is where he died.
void RecordFailure(const Player& player) {
  GameManager& game = Game();
  const Engine::Vec3 at = player.Position();
  Engine::Analytics().LevelFail(game.currentLevel.number,
                                {{"version", Models::ANALYTICS_VERSION},
                                 {"position", fmt::format("({}, {}, {})", at.x, at.y, at.z)},
                                 {"time", static_cast<double>(Models::Host::Current().RunTime())},
                                 {"items", static_cast<int>(game.itemsCollected.size())},
                                 {"gold_items", static_cast<int>(game.goldItemsCollected.size())},
                                 {"killed_by", player.killer}});
  game.currentLevel.Fail();
}

}  // namespace

void Player::Kill(bool /*canContinue*/, bool overrideInvincibility) {
  if (levelComplete) return;

  if (overrideInvincibility) {
    // Forced, to get past the grace after a continue, since the death test below still looks at
    // invincible.
    MakeVincible(true);
  } else if (godMode) {
    disableInput = false;
    return;
  } else if (shielded) {
    lastLifeLost = Now();
    Unshield();
    disableInput = false;
    return;
  } else if (invincible) {
    diveBombStreak = false;
    return;
  } else if (Now() > lastLifeLost + HIT_GUARD) {
    // Never below none, which the lives counter would show.
    lives = std::max(lives - 1, 0);
    if (lives > 0) {
      // The base version, because MakeVincibleAfter does the flashing.
      SimplePlayer::MakeInvincible();
      lastLifeLost = Now();
      Engine::ShakeCamera(Engine::Shake::Kill);
      Engine::Audio().Play("Death");
      PlayEffect("Hurt");
      MakeVincibleAfter(LOST_LIFE_GRACE);
      return;
    }
  }

  // killing stays set until Continue or ReallyKill, so a further hit cannot start a second death
  // sequence.
  if (!invincible && invulnerabilityTimer <= 0 && !killing) {
    killing = true;
    // Taken before PreKill shakes the camera; Continue puts it back.
    if (camera) camPosition = camera->Object().LocalPosition();
    PreKill();
    Run(replayOnDeath ? WaitToRestart(DEATH_BEAT) : WaitForReposition(DEATH_BEAT));
  }
  diveBombStreak = false;
}

void Player::MakeInvincible() {
  SimplePlayer::MakeInvincible();
  Flash();
}

// While continued is set, an unforced call stops the flashing but does not reach the base class.
void Player::MakeVincible(bool forced) {
  Unflash();
  if (continued && !forced) return;
  SimplePlayer::MakeVincible();
}

// Schedules the end of invincibility but does not begin it. Finished routines are dropped first,
// so that the list does not grow with each grace.
void Player::MakeVincibleAfter(float seconds) {
  Flash();
  std::erase_if(graces, [](const Engine::RoutineHandle& running) { return !running.Running(); });
  graces.push_back(Run(Grace(seconds)));
}

Engine::Routine Player::Grace(float seconds) {
  co_await Engine::Seconds(seconds);
  continued = false;
  MakeVincible(true);
  // Unshield leaves this flag set, so hits in the 2.5 seconds after a pop still take the shield
  // branch of Kill and cost no life.
  shielded = false;
}

void Player::Flash() {
  Engine::Screens().Show(Elements::POWER_UP);
  if (!IsDiveBombing()) Tint(flashColor);
}

void Player::Unflash() {
  Engine::Screens().Hide(Elements::POWER_UP);
  Tint(normalColor);
}

// Opacity belongs to the animations.
void Player::Tint(Engine::Color color) {
  for (const Limb& limb : renderers) limb.renderer->color = color.WithAlpha(limb.renderer->color.a);
}

void Player::Unshield() {
  // A timed power-up goes on, and must still be ended by its timer.
  if (!currentPowerUp.Running()) poweredUp = false;
  // Zero means that no shield has popped yet. After a pop at 10 seconds, a hit at 12 ends here,
  // with no second sound, shake or grace.
  if (lastPopped != 0 && Now() - lastPopped <= POP_INTERVAL) return;

  lastPopped = Now();
  Engine::Audio().Play("Pop");
  Engine::ShakeCamera(Engine::Shake::Pop);
  shield->SetActive(false);
  PlayEffect("Pop");
  MakeVincibleAfter(POP_GRACE);
}

// Stops him, his sounds and the HUD, and reports the failure. The controller enters Die at once
// from Standard; from another state it is put into Standard first and into Die 0.1 seconds later.
void Player::PreKill() {
  shield->SetActive(false);
  // Comes before the state is read, so that a ladder or railing has let go by then.
  Unclimb();
  if (controller->GetState() == Body::Standard) {
    controller->SetState(Body::Die);
  } else {
    controller->SetState(Body::Standard);
    Run(DieShortly());
  }

  GameManager& game = Game();
  game.StopSound("Spaceship");
  SimplePlayer::MakeInvincible();
  Flash();
  Unflash();
  Freeze();
  Engine::ShakeCamera(Engine::Shake::Kill);
  Engine::Audio().Play("Death");
  if (game.currentLevel.HasBoss()) game.DeathPanel(Phrase::Rand(false));
  Engine::Screens().SendEvent(Events::DISABLE_HUD);
  RecordFailure(*this);
}

Engine::Routine Player::DieShortly() {
  co_await Engine::Seconds(DIE_DELAY);
  controller->SetState(Body::Die);
}

Engine::Routine Player::WaitToRestart(float seconds) {
  co_await Engine::Seconds(seconds);
  Continue();
}

// With the wait inside WaitForContinue, the panel comes two beats of 1 second after the death.
Engine::Routine Player::WaitForReposition(float seconds) {
  co_await Engine::Seconds(seconds);
  Object().Move(respawnOffset);
  co_await WaitForContinue(DEATH_BEAT);
}

Engine::Routine Player::WaitForContinue(float seconds) {
  co_await Engine::Seconds(seconds);
  Object().Move(respawnOffset);
  // Slowed only after the wait, so that the beat itself passes at the usual pace. Continue and
  // ReallyKill bring normal time back.
  TimeKeeper::Instance().AlmostFreeze();
  Game().ContinuePanel();
}

void Player::ResetCamPosition() {
  if (camera) camera->Object().SetLocalPosition(camPosition);
}

void Player::Unclimb() {
  if (ladder) {
    ladder->ReleaseControl(false);
  } else if (railing) {
    railing->ReleaseControl(false);
  }
}

void Player::ReallyKill() {
  TimeKeeper::Instance().Normal();
  Die();
  killing = false;
  Game().currentPlayer.SetNextScreenToMainMenu();
  Engine::Screens().SendEvent(Events::END_POWER_UP);
}

void Player::Continue() {
  GameManager& game = Game();
  if (!godMode) {
    // Turns away unforced MakeVincible calls until Grace clears it 2.5 seconds later. God mode
    // needs neither the flag nor the grace.
    continued = true;
    MakeVincibleAfter(CONTINUE_GRACE);
  }
  game.currentPlayer.RemoveContinue();
  Engine::Audio().Play("Collect Continue");
  ResetCamPosition();

  // Takes the controller out of Die before he is set running again.
  controller->SetState(Body::Standard);
  controller->Object().SetActive(true);
  ResetButtons();
  Unfreeze();
  StartRunning();
  PlayEffect("Spawn");

  if (!game.hideHud) game.ShowHud();
  if (game.showAbilityPanelOnResume) game.ShowPanel(Panels::ABILITY, ABILITY_PANEL_TIME);
  killing = false;
  TimeKeeper::Instance().Normal();
}

}  // namespace Vantor
