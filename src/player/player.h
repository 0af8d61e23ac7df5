#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "controller/character_controller.h"
#include "player/simple_player.h"

class KzCamera;
class KzLadder;
class KzRailings;

namespace Engine {
class BoxCollider;
class SpriteRenderer;
}  // namespace Engine

namespace Builder {
class StopPoint;
}

namespace Vantor {

class PlayerEvents;

// The runner: he runs by himself, and turns two buttons into moves on the character controller beside him.
// Each group of operations below is in the file that its comment names.
class Player final : public SimplePlayer {
 public:
  enum class States {
    Stopped,
    Spinning,
    Running,
    Sticky,
    Sliding,
    Jumping,
    Falling,
    Climbing,
    Ducking,
    DiveBombing,
    PunchingOut,
    Shooting,
  };
  enum class Speeds { Half, Normal, Double, Frozen };
  enum class Jumps { Normal, Double };
  // The member names are the names of the operations that put on each look.
  enum class Vehicle { Normal = 0, Motorcycle = 1, Moonwalk = 3, Skateboard = 4 };

  // Every jump and every landing goes back to this, whatever a speed mode or a bounce made of it.
  static constexpr float GRAVITY = 3400;
  static constexpr int FULL_LIVES = 3;

  static void Describe(Engine::Schema<Player>& schema);

  // Spawning, starting and stopping: player.cpp.
  void Spawn();
  void Freeze() override;
  void Unfreeze() override;
  void Hide();
  void Show();
  void StartRunning();
  void StopRunning(bool changeState);
  void Unpause();
  bool IsMainMenu() const;
  // An ability is earned when its level begins, and kept from then on.
  void SetCapabilities(int levelNumber);
  static void ClearProgress();
  void UnlockAllLevels();

  // Buttons: player_input.cpp. A press is latched until the runner's next update.
  void Jump();
  void Slide();
  bool Controlled() const;
  void ResetButtons() { jumpButton = slideButton = false; }
  void DisableInput() { disableInput = true; }
  void EnableInput() { disableInput = false; }
  void ContinueWithAbility();

  // Moves: player_moves.cpp.
  void DoJump(const std::string& sound);
  void DoSlide();
  // The flip.
  void DoKick();
  void DiveBomb();
  void EndDiveBomb();
  void DoShoot();
  Engine::Routine JumpIn(float seconds);
  // Also locks the buttons until the jump.
  Engine::Routine DelayJump(float seconds);
  Engine::Routine ResetGlideFactor(float seconds);
  void JumpWithRejump();
  // Throws him `distance` high, at most twice a second.
  void Fling(float distance, float force);
  void BounceOff(float distance);
  void BounceBack();
  void BounceDown(const std::string& sound);
  void EndJump();
  void Dash();
  void DoDash(bool reposition);
  void DoPunchOut();
  void Punch();
  void Duck();
  void Unduck(bool stopRunning);
  void StartSticky();
  void MoveLeft() { Turn(KzCharacterController::eAutoMove::Left); }
  void MoveRight() { Turn(KzCharacterController::eAutoMove::Right); }
  void Walk();
  void PlayAnim(const std::string& name);
  void SetRunning();
  void SetJumping();
  // Plays the flip's sound: a turbo's while the glide is boosted.
  void SetIsKicking();
  // Lights the point now, or when he lands.
  void Plunger(Engine::Ref<Builder::StopPoint> point);

  bool IsRunning() const { return state == States::Running; }
  bool IsSliding() const { return state == States::Sliding || state == States::Shooting; }
  bool IsDiveBombing() const { return state == States::DiveBombing; }
  bool IsPunchingOut() const;
  // Flipping on the skateboard, which kills what it touches.
  bool IsKicking() const;
  // Despite its name, only whether he heads left.
  bool Kicking() const { return MovingLeft(); }
  bool MovingLeft() const;
  bool MovingRight() const;
  bool InAir() const { return !OnGround(); }
  bool OnGround() const;
  bool IsGrounded() const;
  bool IsCrouched() const;
  bool JustJumped(float timeFrame) const;
  float AirTime() const;

  // Speed modes and looks: player_speed.cpp.
  // Multiplies the speeds and gravity by `factor`, and makes it the factor of his jumps.
  void SetSpeed(float factor);
  void HalfSpeed();
  void DoubleSpeed();
  void NormalSpeed();
  void SuperJump();
  void UnSuperJump();
  void NormalJump() { UnSuperJump(); }
  void Normalize();
  bool SpeedInBounds(float speed) const;
  float SpeedOffset() const;
  float MovementMultiplier() const;
  void SetVehicle();
  void ResetVehicle() { Normal(); }
  void Normal();
  void Motorcycle();
  void Moonwalk();
  void Skateboard();

  // Hits, death and continue: player_hits.cpp.
  // Costs the shield or a life; with the override, or on the last life, he dies.
  void Kill(bool canContinue, bool overrideInvincibility) override;
  // Unlike the base's, these two also start and end the flashing.
  void MakeInvincible();
  void MakeVincible(bool forced);
  // A grace period. One that is already running still ends at its own time.
  void MakeVincibleAfter(float seconds);
  void Flash();
  void Unflash();
  void Unshield();
  void PreKill();
  void ResetCamPosition();
  void Unclimb();
  void ReallyKill();
  void Continue();

  // Power-ups, one at a time: player_power_ups.cpp. Without a duration above 0 one has no timed end.
  void StartPowerUp(float duration, bool vincibility);
  void ReallyEndPowerUp(bool vincibility);
  Engine::Routine EndPowerUp(float duration);
  void Turbo();
  void Rampage();
  void Shield();
  void Magnet();
  void CassetteMagnet();
  bool KillOnTouch() const { return killOnTouch; }

  // What the level, the HUD and the game manager read and write.
  Engine::Ref<KzCharacterController> controller;
  States state = States::Running;
  KzCharacterController::eAutoMove direction = KzCharacterController::eAutoMove::Right;
  Vehicle vehicle = Vehicle::Normal;
  Speeds currentSpeed = Speeds::Normal;
  Jumps currentJump = Jumps::Normal;
  int lives = FULL_LIVES;
  int moves = 0;
  std::string killer;
  bool killing = false;
  bool levelComplete = false;

  bool disableInput = false;
  bool jumpButton = false, slideButton = false;
  bool jumpOnly = false;  // Only the jump button ends this stop.
  bool tutorialMode = false;
  bool slideImmediate = false;  // The tutorial waits for a slide, not a jump.
  bool jumpedInAir = false;
  bool diveBombStreak = false;
  float teleportTimer = 0;

  bool doubleJump = false, canSlide = true, canFlip = true, canDivebomb = true;
  bool didDoubleJump = true, didSlide = true, didSlideKill = true, didFlip = true, didDivebomb = true;

  bool poweredUp = false;
  bool killOnTouch = false;
  bool shielded = false;
  bool magnetic_cassette = false, magnetic_vhs = false;

  Engine::Ref<KzLadder> ladder;
  Engine::Ref<KzRailings> railing;
  Engine::Ref<Builder::StopPoint> stopPoint;  // Waiting for his landing.
  Engine::Ref<Engine::SceneObject> bullet;

 private:
  using ObjectRef = Engine::Ref<Engine::SceneObject>;

  // The objects that show one vehicle: standing, jumping, sliding and kicking.
  struct Look {
    Vehicle vehicle;
    std::array<ObjectRef, 4> objects;
  };

  struct Limb {
    Engine::Ref<Engine::SpriteRenderer> renderer;
    bool wasEnabled = true;
  };

  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void FindParts();
  Engine::Routine FreezeFor(float seconds);
  void TrackVerticalDirection();
  void FitHitBox(bool low);
  void Animate();
  void PlayEffect(std::string_view name);

  void ReadKeys();
  void ReadKeyList();
  void SteerHover();
  void SlowHoverDrift();
  void ActOnButtons();
  void PressInTutorial();
  void PressWhileStopped();
  void PressWhileSpinning();
  void PressWhileRunning();
  void PressWhileSliding();
  void PressWhileJumping();
  void PressWhileFalling();
  void PressWhileClimbing();
  void AnnounceStart();
  bool HasFooting() const;
  bool WantsFlip() const;
  bool WantsAirJump() const;
  void Flip();
  void AirJump();

  void Turn(KzCharacterController::eAutoMove way);
  Engine::Routine ThrowShot();
  Engine::Routine DelayedDash();
  Engine::Routine Undash(bool reposition);
  Engine::Routine UnPunchOut();
  Engine::Routine UnduckSoon();

  // The super jump's four settings.
  void ScaleJump(float factor);
  void PutOn(Vehicle look);
  void SteerByTilt();

  void Tint(Engine::Color color);
  Engine::Routine Grace(float seconds);
  Engine::Routine DieShortly();
  Engine::Routine WaitToRestart(float seconds);
  Engine::Routine WaitForReposition(float seconds);
  Engine::Routine WaitForContinue(float seconds);

  // Set by the template.
  float slideDelay = 0.75f;  // Counts down while he slides; _slideDelay keeps the template's value.
  bool replayOnDeath = false;
  Engine::Vec2 respawnOffset;
  float tiltAcceleration = 150;
  float accelFactor = 0;
  float skateboardFactor = 1.5f;
  Engine::Vec2 standingHeight{30, 98.94403f}, standingOffset{-5.5f, -30.52798f};
  Engine::Vec2 duckingHeight{30, 60.8325f}, duckingOffset{-5.5f, -49.5838f};
  std::vector<int> slideContinueLevels{3, 7};

  Engine::Ref<PlayerEvents> pe;
  ObjectRef onGround, inAir, sliding, kicking, fireFoot, flashForward, shield;
  Engine::Ref<Engine::BoxCollider> standingBox;
  Engine::Ref<Engine::Animator> effects;  // Plays over the moves: spawning, landing, being hurt.
  std::vector<Look> sprites;
  std::vector<Limb> renderers;
  bool renderersHidden = false;
  Engine::Color normalColor{1, 1, 1, 1}, flashColor{1, 0.6f, 1, 1};
  Engine::Ref<KzCamera> kzCamera;  // Found at the first power-up.

  float _slideDelay = 0;
  float flingTimer = -1;
  float lastJumpTime = 0;
  float glideFactor = 0, glideGravity = 0;
  Engine::Vec2 lastPosition;
  bool isPunchingOut = false;

  float jumpFactor = 1;
  bool skaterSpeed = false;  // The skateboard has raised his speed, and going back to normal lowers it.
  float minSpeed = 0, maxSpeed = 0;

  Engine::RoutineHandle currentPowerUp;
  std::vector<Engine::RoutineHandle> graces;  // Those running; a new shield stops them all.
  bool continued = false;
  float lastLifeLost = 0, lastPopped = 0;
  Engine::Vec3 camPosition;
};

}  // namespace Vantor
