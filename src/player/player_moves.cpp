// The runner's moves, whether a button or a piece of the level asks for them.

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "level/stop_point.h"
#include "player/player.h"
#include "player/player_bullet.h"
#include "player/player_events.h"

namespace Vantor {
namespace {

using Body = KzCharacterController::State;
using AutoMove = KzCharacterController::eAutoMove;

constexpr float DIVE_GRAVITY_FACTOR = 10000;
constexpr float THROW_WIND_UP = 0.1f;
constexpr float THROW_FOLLOW_THROUGH = 0.1f;
// Backdates a bounce, so that a spring does not take it for a jump of his own.
constexpr float REJUMP_BACKDATE = 0.1f;
constexpr float FLING_INTERVAL = 0.5f;
constexpr float BOUNCE_BACK_HEIGHT = 800;
constexpr float BOUNCE_DOWN_GRAVITY = 2 * Player::GRAVITY;
constexpr float BUMP_FALL_SPEED = 100;
constexpr float PUNCH_OUT_LIFT = 60;
constexpr float PUNCH_OUT_TIME = 0.2f;
constexpr float DASH_HOP = 100;
constexpr float DASH_LENGTH = 800;
constexpr float DASH_FLASH_TIME = 0.25f;
constexpr float DASH_PAUSE = 0.5f;
constexpr float DUCK_TIME = 0.4f;

// A missing button, or one without an animator, is passed over.
void StopFlashing(Engine::Ref<Engine::SceneObject> button, std::string_view flashingState) {
  const Engine::Ref<Engine::Animator> animator = button ? button->Get<Engine::Animator>() : nullptr;
  if (animator && animator->InState(flashingState)) animator->SetTrigger("Unflash");
}

}  // namespace

// Common to pressed, delayed and level-made jumps. It refuses only during a throw, and leaves
// jumpedInAir to the caller, who knows whether this was the air jump.
void Player::DoJump(const std::string& sound) {
  if (state == States::Shooting) return;
  // BounceDown may have doubled the gravity, which would spoil the height of this jump.
  controller->m_basic.m_gravity = GRAVITY;
  state = States::Jumping;
  // Zero satisfies WantsFlip, so he can flip as soon as he is in the air.
  slideDelay = 0;
  if (!sound.empty()) Engine::Audio().Play(sound);
  lastJumpTime = Engine::Time().PhysicsNow();
  controller->Jump(controller->m_jump.m_minHeight * jumpFactor, controller->m_jump.m_maxHeight * jumpFactor,
                   0);
  // The top of a ladder leaves the animation standing still.
  anim->speed = 1;
  if (tutorialMode) StopFlashing(Game().JumpButton(), "JumpButtonFlash");
  ++moves;
}

// DoJump checks the state when the wait is over, so a throw begun in the meantime cancels the
// jump.
Engine::Routine Player::JumpIn(float seconds) {
  co_await Engine::Seconds(seconds);
  DoJump("Jump");
}

Engine::Routine Player::DelayJump(float seconds) {
  disableInput = true;
  // Waiting for the whole of JumpIn keeps input off until the jump has been made.
  co_await JumpIn(seconds);
  disableInput = false;
}

void Player::JumpWithRejump() {
  DoJump("Jump");
  jumpedInAir = false;
  // For a bounce at 10 seconds this stores 9.9, so JustJumped(0.05) compares 9.95 with 9.9 and
  // says no. A plain jump would store 10 and give yes.
  lastJumpTime -= REJUMP_BACKDATE;
}

// Does not set the state itself: that follows when the controller reports the slide to
// PlayerEvents.
void Player::DoSlide() {
  // ContinueWithAbility calls this without passing through ActOnButtons, which would otherwise
  // clear the press.
  slideButton = false;
  jumpedInAir = false;
  slideDelay = _slideDelay;
  controller->SetState(Body::Slide);
  if (tutorialMode) StopFlashing(Game().SlideButton(false), "SlideButtonFlash");
  ++moves;
}

// Spins him in a glide. Marking the air jump as used means that none can follow the flip, and
// Spinning is the one state from which DiveBomb will start.
void Player::DoKick() {
  jumpedInAir = true;
  slideDelay = 0;
  state = States::Spinning;
  // A dive that ended in a bounce or on a ladder has left its gravity behind.
  EndDiveBomb();
  controller->SetState(Body::Glide);
  kicking->SetActive(true);
  inAir->SetActive(false);
  ++moves;
}

Engine::Routine Player::ResetGlideFactor(float seconds) {
  co_await Engine::Seconds(seconds);
  controller->m_glide.m_lateralMoveFactor = glideFactor;
}

void Player::DiveBomb() {
  if (state != States::Spinning) return;
  state = States::DiveBombing;
  anim->Play("dive_bomb");
  Engine::Audio().Play("Dive Bomb");
  // Stays in force until EndDiveBomb, which a landing or the next kick calls.
  controller->m_glide.m_gravityFactor = DIVE_GRAVITY_FACTOR;
  ++moves;
}

void Player::EndDiveBomb() { controller->m_glide.m_gravityFactor = glideGravity; }

void Player::DoShoot() {
  state = States::Shooting;
  anim->SetTrigger("Shoot");
  Run(ThrowShot());
}

// He is in Shooting for 0.2 seconds in all, half before the throw and half after it; button
// presses and jumps are refused meanwhile.
Engine::Routine Player::ThrowShot() {
  using Heading = Builder::PlayerBullet::Directions;
  co_await Engine::Seconds(THROW_WIND_UP);
  // Looked at again after the wind-up, since the shot may have gone in that time.
  if (bullet) {
    // Ready starts from the shot's own position and adds its offset, so the shot must be brought
    // to him first.
    bullet->SetPosition(Position2D());
    bullet->SetActive(true);
    if (const auto shot = bullet->Get<Builder::PlayerBullet>())
      shot->Ready(MovingRight() ? Heading::NE : Heading::NW);
  }
  co_await Engine::Seconds(THROW_FOLLOW_THROUGH);
  state = States::Running;
}

// Throws him up without a press. A timer at or above zero refuses, so after a fling it must run
// from 0.5 to below zero before the next one counts.
void Player::Fling(float distance, float force) {
  if (dieing || flingTimer >= 0) return;
  controller->SetState(Body::Standard);
  state = States::Jumping;
  // The same least and greatest height gives a fixed rise.
  controller->Jump(distance, distance, force);
  // He may still use his air jump after being flung.
  jumpedInAir = false;
  flingTimer = FLING_INTERVAL;
}

// Unlike Fling, leaves the state, the timer and the air jump as they were.
void Player::BounceOff(float distance) {
  if (!dieing) controller->Jump(distance, distance, 0);
}

void Player::BounceBack() {
  // Comes before Fling, so he turns left even when the fling is refused.
  controller->m_basic.m_autoMove = direction = AutoMove::Left;
  Fling(BOUNCE_BACK_HEIGHT, 0);
}

void Player::BounceDown(const std::string& sound) {
  // The double gravity lasts until he lands or jumps again.
  controller->m_basic.m_gravity = BOUNCE_DOWN_GRAVITY;
  if (!sound.empty()) Engine::Audio().Play(sound);
}

void Player::EndJump() {
  // Any upward speed is replaced, so he starts down at 100 at once.
  controller->GetMotor().m_velocity.y = -BUMP_FALL_SPEED;
  controller->LeaveAnyState();
}

// Lifts him by 60 and holds him in a glide for 0.2 seconds, with the air jump counted as used.
// UnPunchOut ends it.
void Player::DoPunchOut() {
  sliding->SetActive(false);
  isPunchingOut = true;
  state = States::PunchingOut;
  anim->SetTrigger("PunchOut");
  Object().Move({0, PUNCH_OUT_LIFT});
  jumpedInAir = true;
  slideDelay = 0;
  controller->SetState(Body::Glide);
  ++moves;
  Run(UnPunchOut());
}

Engine::Routine Player::UnPunchOut() {
  co_await Engine::Seconds(PUNCH_OUT_TIME);
  isPunchingOut = false;
  // Left in that state, he would go on hovering upward for ever.
  if (state == States::PunchingOut) state = States::Falling;
  controller->hover = false;
}

void Player::Punch() { anim->Play("Punch", 0.0f); }

void Player::Dash() {
  Fling(DASH_HOP, 0);
  ++moves;
  Run(DelayedDash());
}

// A lunge forward, a snap back, and a beat of stillness.
Engine::Routine Player::DelayedDash() {
  // A reference, so each assignment below acts on the controller. Counted from the start, the
  // factor is 50 at 0.1 seconds, -75 at 0.15, 0 at 0.175 and normal again at 0.2.
  float& control = controller->m_glide.m_lateralMoveFactor;
  co_await Engine::Seconds(0.1f);
  control = 50;
  DoKick();
  co_await Engine::Seconds(0.05f);
  control = -75;
  co_await Engine::Seconds(0.025f);
  control = 0;
  co_await ResetGlideFactor(0.025f);
}

void Player::DoDash(bool reposition) {
  StopRunning(false);
  Engine::Audio().Play("Turbo");
  Run(Undash(reposition));
}

// With reposition he is moved 800 forward and stands for 0.25 seconds; without it he only stands
// still for 0.5.
Engine::Routine Player::Undash(bool reposition) {
  if (reposition) {
    flashForward->SetActive(true);
    Object().Move({DASH_LENGTH, 0});
  }
  co_await Engine::Seconds(reposition ? DASH_FLASH_TIME : DASH_PAUSE);
  flashForward->SetActive(false);
  StartRunning();
}

void Player::Duck() {
  // The smaller hit box and the ducking flag are both undone by Unduck, which the routine below
  // calls 0.4 seconds later.
  FitHitBox(true);
  state = States::Ducking;
  controller->ducking = true;
  controller->Crouch();
  Engine::Audio().Play("Duck");
  Run(UnduckSoon());
}

Engine::Routine Player::UnduckSoon() {
  co_await Engine::Seconds(DUCK_TIME);
  Unduck(true);
}

void Player::Unduck(bool stopRunning) {
  FitHitBox(false);
  if (stopRunning) StopRunning(true);
  controller->ducking = false;
}

void Player::StartSticky() {
  state = States::Sticky;
  controller->m_basic.m_alwaysRun = false;
  controller->m_basic.m_autoMove = direction;
}

// direction and the controller's own setting are kept equal, as in BounceBack. Only a turn during
// a slide goes on to break it off into a run.
void Player::Turn(AutoMove way) {
  controller->m_basic.m_autoMove = direction = way;
  if (!IsSliding()) return;
  anim->SetTrigger("Unslide");
  StartRunning();
}

void Player::Walk() {
  controller->m_basic.m_alwaysRun = false;
  controller->m_curAnimId = KzCharacterController::AnimId::walk;
}

void Player::PlayAnim(const std::string& name) { controller->PlayAnim(name); }

void Player::SetRunning() {
  state = States::Running;
  inAir->SetActive(false);
  onGround->SetActive(true);
}

// Swaps the two objects only; unlike SetRunning it leaves the state alone.
void Player::SetJumping() {
  inAir->SetActive(true);
  onGround->SetActive(false);
}

void Player::SetIsKicking() {
  Engine::Audio().Play(controller->m_glide.m_lateralMoveFactor != glideFactor ? "Turbo" : "Reverse");
}

// In the air the point is kept for OnTouchGround to set off. A second one met before landing
// replaces the first.
void Player::Plunger(Engine::Ref<Builder::StopPoint> point) {
  if (OnGround()) {
    point->On();
  } else {
    stopPoint = point;
  }
}

bool Player::IsPunchingOut() const {
  // The flag covers a punch whose state has already passed to Falling within its 0.2 seconds.
  return state == States::PunchingOut || (state == States::Falling && isPunchingOut);
}

bool Player::IsKicking() const {
  return vehicle == Vehicle::Skateboard && controller->GetState() == Body::Glide;
}

bool Player::MovingLeft() const { return controller->m_basic.m_autoMove == AutoMove::Left; }

bool Player::MovingRight() const { return controller->m_basic.m_autoMove == AutoMove::Right; }

bool Player::OnGround() const { return controller->IsOnGround(); }

bool Player::IsGrounded() const { return controller->GetMotor().TouchGround(); }

bool Player::IsCrouched() const { return controller->IsCrouched(); }

bool Player::JustJumped(float timeFrame) const {
  // On the physics clock, as lastJumpTime is. The bound is strict, so a jump exactly timeFrame ago
  // no longer counts.
  return Engine::Time().PhysicsNow() - timeFrame < lastJumpTime;
}

float Player::AirTime() const { return pe->inAirTimer; }

}  // namespace Vantor
