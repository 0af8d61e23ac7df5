// What the two buttons do in each of the runner's states, and the keys that stand in for them.

#include "controller/event_listener.h"
#include "controller/ladder.h"
#include "core/game_manager.h"
#include "core/names.h"
#include "core/time_keeper.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/base/application.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "engine/ui/screens.h"
#include "player/player.h"

namespace Vantor {
namespace {

using Engine::Key;

constexpr float TUTORIAL_JUMP_DELAY = 0.2f;
constexpr float SLIDE_JUMP_DELAY = 0.02f;
constexpr float GLIDE_RESET_DELAY = 1;

// The levels whose ability hints show the move off.
constexpr int DOUBLE_JUMP_HINT_LEVEL = 5;
constexpr int JUMP_HINT_LEVEL = 8;
constexpr float HINT_AIR_JUMP_DELAY = 0.66f;

constexpr float HOVER_TILT_STEP = 100;
constexpr float HOVER_KEY_STEP = 15;
constexpr float ZOOM_OUT = 1.2f;
constexpr float ZOOM_IN = 0.8f;
constexpr size_t LOG_SEPARATOR_LENGTH = 56;

bool Pressed(Key key) { return Engine::Input().Pressed(key); }

void Refuse() { Engine::Audio().Play("Duck"); }

// The flag comes by value and is not changed here, so further uses write the same 1 until the
// caller's flag is set.
void NoteFirstUse(bool usedBefore, const char* key) {
  if (!usedBefore) Engine::Prefs().SetInt(key, 1);
}

}  // namespace

// The test of the time scale drops presses made while the game is all but frozen, as it is behind
// the continue panel.
bool Player::Controlled() const {
  return !disableInput && !dieing && Engine::Time().Scale() > TimeKeeper::freezeFactor;
}

// Only records the press. ActOnButtons decides what it means in the current state, then clears it.
void Player::Jump() {
  if (Controlled()) jumpButton = true;
}

void Player::Slide() {
  if (Controlled()) slideButton = true;
}

// While he hovers, steering replaces the key list and the tilt, so no key sets a button flag here.
void Player::ReadKeys() {
  if (controller->hover) return SteerHover();
  ReadKeyList();
  SteerByTilt();
}

void Player::SteerHover() {
  // A tilt of 0.2 lifts him by 20. Down held with it takes off 15, leaving 5, and Down wins if Up
  // is held too.
  Object().Move({0, Engine::Input().acceleration.y * HOVER_TILT_STEP});
  if (Pressed(Key::Down)) {
    Object().Move({0, -HOVER_KEY_STEP});
  } else if (Pressed(Key::Up)) {
    Object().Move({0, HOVER_KEY_STEP});
  }
}

// Only the first key of the list that went down in this frame acts, so a development key pressed with Return
// or Space takes the frame for itself. A release build has no development keys.
void Player::ReadKeyList() {
  GameManager& game = Game();
  // A factor above 1 widens the view. The two steps do not cancel out: 1.2 times 0.8 leaves 0.96
  // of the former size.
  const auto zoom = [&](float factor) {
    if (camera) camera->size *= factor;
  };
  const auto developmentKey = [](Key key) { return Engine::DEVELOPMENT_BUILD && Pressed(key); };

  if (developmentKey(Key::F)) {
    game.hideHud = game.noText = game.capture = godMode = true;
    Engine::Screens().SendEvent(Events::DISABLE_HUD);
    zoom(ZOOM_OUT * ZOOM_OUT);
  } else if (developmentKey(Key::H)) {
    // The event is picked from the old value, so the flag must be flipped after it.
    Engine::Screens().SendEvent(game.hideHud ? Events::SHOW_HUD : Events::DISABLE_HUD);
    game.hideHud = !game.hideHud;
  } else if (developmentKey(Key::T)) {
    game.noText = !game.noText;
  } else if (developmentKey(Key::Minus)) {
    Engine::Log::Message("{}", std::string(LOG_SEPARATOR_LENGTH, '-'));
  } else if (developmentKey(Key::D)) {
    Engine::Log::Message("{} {} {}", Engine::NameOf(state), Engine::NameOf(controller->GetState()), canSlide);
  } else if (developmentKey(Key::G)) {
    godMode = !godMode;
  } else if (developmentKey(Key::B) || (Pressed(Key::Return) && Pressed(Key::Space))) {
    // Tested ahead of the single keys, or Return would take the frame and the slide would be lost.
    jumpButton = slideButton = true;
  } else if (Pressed(Key::Return)) {
    jumpButton = true;
  } else if (Pressed(Key::Space)) {
    slideButton = true;
  } else if (developmentKey(Key::S)) {
    game.capture = !game.capture;
  } else if (developmentKey(Key::O)) {
    zoom(ZOOM_OUT);
  } else if (developmentKey(Key::I)) {
    zoom(ZOOM_IN);
  }
}

// A press is spent in the frame it is handled, even where the state refuses or ignores it. Nothing
// is kept for the next state, so a press made while Ducking or Shooting has no later effect.
void Player::ActOnButtons() {
  if (!jumpButton && !slideButton) return;
  switch (state) {
    case States::Stopped:
      tutorialMode ? PressInTutorial() : PressWhileStopped();
      break;
    case States::Spinning:
      PressWhileSpinning();
      break;
    case States::Running:
      PressWhileRunning();
      break;
    case States::Sliding:
      PressWhileSliding();
      break;
    case States::Jumping:
      PressWhileJumping();
      break;
    case States::Falling:
      PressWhileFalling();
      break;
    case States::Climbing:
      PressWhileClimbing();
      break;
    case States::Sticky:
    case States::Ducking:
    case States::DiveBombing:
    case States::PunchingOut:
    case States::Shooting:
      break;
  }
  ResetButtons();
}

// Only the move being taught ends a tutorial stop.
void Player::PressInTutorial() {
  // A slide lesson needs the slide button and the ability to slide; any other needs the jump
  // button. Until then the game stays paused.
  if (slideImmediate ? !(slideButton && canSlide) : !jumpButton) return;
  Unpause();
  // Reading the flag also clears it, so the next stop teaches a jump unless it is set again.
  if (std::exchange(slideImmediate, false)) {
    DoSlide();
    NoteFirstUse(didSlide, Prefs::DID_SLIDE);
  } else {
    Run(DelayJump(TUTORIAL_JUMP_DELAY));
  }
  AnnounceStart();
}

// Jump is always accepted and lifts the jumpOnly limit. The slide button merely sets him off, and
// under jumpOnly does nothing, in which case the start is not announced either.
void Player::PressWhileStopped() {
  if (jumpButton) {
    if (ladder) ladder->ReleaseControl(true);
    Unpause();
    jumpOnly = false;
    DoJump("Jump");
  } else if (!jumpOnly) {
    Unpause();
  } else {
    return;
  }
  AnnounceStart();
}

void Player::AnnounceStart() {
  Game().HideAbilityPanel();
  controller->Notify(&KzCharacterEventListener::OnPlayerStart);
}

// In a spin the jump button means a dive, and the slide button is refused.
void Player::PressWhileSpinning() {
  if (!jumpButton || !canDivebomb) return Refuse();
  DiveBomb();
  NoteFirstUse(didDivebomb, Prefs::DID_DIVEBOMB);
}

// Jump wins when both are pressed. A slide without footing passes silently, while one that is
// unavailable or too early gets the refusal sound.
void Player::PressWhileRunning() {
  if (jumpButton) {
    DoJump("Jump");
    jumpedInAir = false;
  } else if (!canSlide || slideDelay > 0) {
    Refuse();
  } else if (HasFooting()) {
    DoSlide();
  }
}

// While he holds the shot, the slide button throws it instead of starting another slide. A
// repeated slide needs slideDelay below zero, where Running also accepts zero itself.
void Player::PressWhileSliding() {
  if (jumpButton) {
    // He stays in Sliding for the 0.02 seconds before DoJump runs.
    Run(JumpIn(SLIDE_JUMP_DELAY));
    jumpedInAir = false;
    // He starts to rise at once, so that the press is seen before the jump comes.
    anim->Play("take_off");
  } else if (bullet) {
    DoShoot();
  } else if (slideDelay < 0 && HasFooting()) {
    DoSlide();
  } else {
    Refuse();
  }
}

// With both buttons down the flip goes first here, but in PressWhileFalling the air jump does.
void Player::PressWhileJumping() {
  if (WantsFlip()) {
    Flip();
    NoteFirstUse(didFlip, Prefs::DID_FLIP);
  } else if (WantsAirJump()) {
    AirJump();
    NoteFirstUse(didDoubleJump, Prefs::DID_DOUBLE_JUMP);
  } else {
    Refuse();
  }
}

void Player::PressWhileFalling() {
  if (WantsAirJump()) {
    AirJump();
  } else if (WantsFlip()) {
    Flip();
  } else if (jumpButton) {
    // A slide press that cannot become a flip makes no sound here, unlike in Jumping.
    Refuse();
  }
}

void Player::PressWhileClimbing() {
  if (!jumpButton) return;
  Unclimb();
  // DoJump has to come last, so that the state ends as Jumping and not as what StartRunning sets.
  StartRunning();
  DoJump("Jump");
}

bool Player::HasFooting() const {
  // The standing animation rules out a slide even on the ground.
  return OnGround() && controller->m_curAnimId != KzCharacterController::AnimId::stand;
}

bool Player::WantsFlip() const { return slideButton && canFlip && slideDelay <= 0; }

bool Player::WantsAirJump() const { return jumpButton && doubleJump && !jumpedInAir; }

void Player::Flip() {
  DoKick();
  // The reset is started only if something has moved the factor from its normal value.
  if (controller->m_glide.m_lateralMoveFactor != glideFactor) Run(ResetGlideFactor(GLIDE_RESET_DELAY));
}

void Player::AirJump() {
  DoJump("Jump");
  // DoJump leaves this flag alone. Set here, it refuses another air jump until a catch, a slide or
  // a fling clears it.
  jumpedInAir = true;
}

void Player::ContinueWithAbility() {
  if (!Controlled()) return;
  GameManager& game = Game();
  game.HideAbilityPanel();
  StartRunning();

  const int level = game.currentLevel.number;
  if (std::ranges::count(slideContinueLevels, level) > 0) return DoSlide();
  // The routines run side by side: level 5 gets jumps at 0.2 and 0.66 seconds, level 8 only the
  // first. Levels listed in slideContinueLevels have already left with a slide.
  if (level == DOUBLE_JUMP_HINT_LEVEL || level == JUMP_HINT_LEVEL) Run(JumpIn(TUTORIAL_JUMP_DELAY));
  if (level == DOUBLE_JUMP_HINT_LEVEL) Run(JumpIn(HINT_AIR_JUMP_DELAY));
}

}  // namespace Vantor
