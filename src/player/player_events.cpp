/*
 * Turns the character controller's callbacks into changes of the Player's state. OnStart registers
 * this object as a listener, and the callbacks then write straight into the Player, so both must
 * be found before the first one arrives. OnUpdate derives the air time from the state they leave
 * behind.
 */
#include "player/player_events.h"

#include "controller/character_controller.h"
#include "controller/ladder.h"
#include "controller/railings.h"
#include "core/game_manager.h"
#include "engine/audio/audio.h"
#include "level/stop_point.h"
#include "player/player.h"

namespace Vantor {

using States = Player::States;

void PlayerEvents::Describe(Engine::Schema<PlayerEvents>& schema) {
  schema.Operation("RunIn", &PlayerEvents::RunIn);
}

void PlayerEvents::OnStart() {
  if (const auto registered = Game().player) m_character = registered->Get<KzCharacterController>();
  player = Get<Player>();
  if (m_character) m_character->AddListener(*this);
}

void PlayerEvents::OnUpdate() {
  // Other airborne states, such as Spinning, put the timer back to zero.
  const bool flying = player->state == States::Jumping || player->state == States::Falling;
  inAirTimer = flying ? inAirTimer + DeltaTime() : 0;
}

void PlayerEvents::OnTouchGround() {
  player->controller->m_basic.m_gravity = Player::GRAVITY;
  if (player->IsDiveBombing()) {
    // Unforced, so a landing cannot cut short the grace that follows a continue.
    player->MakeVincible(false);
    player->EndDiveBomb();
  }
  player->diveBombStreak = false;
  // Plunger leaves a stop point here when he is in the air. It is cleared before On runs, so one
  // landing sets it off once.
  if (const auto waiting = std::exchange(player->stopPoint, nullptr)) waiting->On();

  const States state = player->state;
  // These four states outlast a touch of the ground; from others, such as Falling or Spinning, he
  // starts to run.
  if (state != States::Stopped && state != States::Sliding && state != States::Climbing &&
      state != States::Ducking) {
    player->StartRunning();
  }
  inAirTimer = 0;
}

void PlayerEvents::OnLeaveGround() {
  // A ladder taking him from the ground would otherwise leave him Falling, where a jump never lets go of it,
  // and he would hang at its top for good.
  const bool held = player->state == States::Climbing && (player->ladder || player->railing);
  if (held || player->state == States::Ducking) return;
  player->state = States::Falling;
  inAirTimer = 0;
}

void PlayerEvents::OnSlideStart() {
  player->state = States::Sliding;
  Engine::Audio().Play("Slider");
}

void PlayerEvents::OnSlideEnd() {
  if (player->OnGround()) player->state = States::Running;
}

void PlayerEvents::OnLadderCatch(KzLadder& ladder) { Hold(ladder, nullptr); }

void PlayerEvents::OnRailingsCatch(KzRailings& railings) { Hold(nullptr, railings); }

void PlayerEvents::OnRailingsRelease(KzRailings&) {
  Hold(nullptr, nullptr);
  player->state = States::Falling;
}

// Two nulls mean letting go: the holds are cleared and the state is left to the caller. A catch
// also gives him back his air jump.
void PlayerEvents::Hold(Engine::Ref<KzLadder> ladder, Engine::Ref<KzRailings> railings) {
  player->ladder = ladder;
  player->railing = railings;
  if (!ladder && !railings) return;
  player->state = States::Climbing;
  player->jumpedInAir = false;
  Engine::Audio().Play("Catch");
}

Engine::Routine PlayerEvents::RunIn(float seconds) {
  co_await Engine::Seconds(seconds);
  player->StartRunning();
}

}  // namespace Vantor
