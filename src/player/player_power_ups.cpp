// What power-ups do to the runner, and how they end.

#include "controller/follow_camera.h"
#include "core/game_manager.h"
#include "core/names.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/ui/screens.h"
#include "player/difficulty.h"
#include "player/player.h"
#include "player/reward.h"

namespace Vantor {
namespace {

constexpr float TURBO_GLIDE_FACTOR = 200;
constexpr float RETRY_END_DELAY = 1;
constexpr float BACKWARDS = -1;  // As a volume.

}  // namespace

void Player::StartPowerUp(float duration, bool vincibility) {
  ReallyEndPowerUp(vincibility);
  if (!kzCamera && Game().camera) kzCamera = Game().camera->Get<KzCamera>();
  Engine::Audio().Play("Power Up");
  // A retry started while he dies runs on beside the new timer.
  if (duration > 0) currentPowerUp = Run(EndPowerUp(duration));
  poweredUp = true;
  if (!Game().hideHud) Engine::Screens().Show(Elements::POWER_UP);
}

Engine::Routine Player::EndPowerUp(float duration) {
  if (duration > 0) co_await Engine::Seconds(duration);
  Engine::Audio().Play("Power Up", BACKWARDS);
  ReallyEndPowerUp(false);
}

void Player::ReallyEndPowerUp(bool vincibility) {
  if (!poweredUp) return;
  std::exchange(currentPowerUp, {}).Stop();
  if (dieing) {
    currentPowerUp = Run(EndPowerUp(RETRY_END_DELAY));
    return;
  }

  poweredUp = killOnTouch = magnetic_cassette = magnetic_vhs = false;
  Normal();
  // The invincibility of a timed power-up outlasts it: only its flashing stops.
  if (vincibility) MakeVincible(false);
  Unflash();
  Engine::Audio().Play("Power Up", BACKWARDS);
  if (!Game().hideHud) Engine::Screens().Hide(Elements::POWER_UP);
}

void Player::Turbo() {
  controller->m_glide.m_lateralMoveFactor = TURBO_GLIDE_FACTOR;
  Rampage();
}

void Player::Rampage() {
  MakeInvincible();
  killOnTouch = true;
}

void Player::Shield() {
  const Difficulty difficulty = CurrentDifficulty();
  if (difficulty == Difficulty::NoShields) return SayLow("IRON MAN NEEDS NO SHIELD");
  if (difficulty == Difficulty::NoDamage) SayLow("GIRLY MAN NEEDS NO SHIELD");

  // The end of an earlier grace period would take the new shield with it.
  for (Engine::RoutineHandle& running : std::exchange(graces, {})) running.Stop();
  continued = false;
  shielded = true;
  Engine::Audio().Play("Power Up");
  shield->SetActive(true);
  MakeInvincible();
}

void Player::Magnet() {
  magnetic_vhs = true;
  Engine::Audio().Play("Power Up");
  Flash();
}

void Player::CassetteMagnet() {
  magnetic_cassette = true;
  Engine::Audio().Play("Power Up");
  Flash();
}

}  // namespace Vantor
