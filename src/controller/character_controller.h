#pragma once

#include <optional>
#include <vector>

#include "controller/carrier.h"
#include "controller/character_motor.h"
#include "controller/controller_settings.h"
#include "controller/event_listener.h"
#include "controller/fsm.h"
#include "engine/animation/animator.h"

// Turns inputs and requests into a character's velocity, once a physics step, and lets its motor do the
// moving. Its rules are spread over the controller_*.cpp files, named below.
class KzCharacterController final : public Engine::Component, public KzControllerSettings {
 public:
  using Vec2 = Engine::Vec2;
  using Listeners = std::vector<Engine::Ref<KzCharacterEventListener>>;

  // clang-format off
  enum class State {
    Standard, Crouch, WallJump, WallJumpInAir, Attack, Glide, WallSlide, Shift, Slide, Hover, Punch, Die, Dead,
  };
  enum class AnimId { empty, stand, walk, walkBackward, run, runBackward, jump, inair, slide, hover, punch, dead };
  // clang-format on

  static void Describe(Engine::Schema<KzCharacterController>& schema);

  // Between steps these three wait for the start of the next, and a waiting jump loses its horizontal speed.
  void Jump(float minHeight, float maxHeight, float horizontalSpeed);
  void AddImpulse(Vec2 impulse);
  void SetVelocity(Vec2 velocity);

  // These act at once. Leaving Slide, Punch or Hover always leads to Standard, whatever was asked for.
  void SetState(State state) { m_fsm.SetRequestedState(static_cast<KzFsm::StateId>(state)); }
  void LeaveAnyState();
  void Crouch();
  void Uncrouch();
  bool CanUncrouch() const;
  // What must be free for that.
  Engine::Rect Headroom() const;
  void ResetController();
  void FireRangedAttack();

  // While something else holds the character, the controller neither moves nor animates it. Handing it back
  // resets it.
  bool IsControlled() const { return m_isControlled; }
  void SetControlled(bool controlled);

  // Rules that wait for a fresh press stay idle unless somebody calls this: with true to latch the frame's
  // presses, and with false to let old ones go.
  void RefreshInputs(bool set);

  void PlayAnim(std::string_view name, float normalisedTime = 0);
  void PlayAnim(int hash, float normalisedTime = 0);
  void SetAnimSpeed(float speed);
  // Without an animator, every animation is already over.
  float AnimTime() const { return m_anim ? m_anim->NormalisedTime() : 1; }

  Listeners& EventListeners() { return m_eventListeners; }
  // Joining twice is harmless.
  void AddListener(KzCharacterEventListener& listener);
  // Notify(&KzCharacterEventListener::OnLadderCatch, ladder)
  template <class... Parameters, class... Arguments>
  void Notify(void (KzCharacterEventListener::*callback)(Parameters...), Arguments&... arguments) {
    for (size_t i = 0; i < m_eventListeners.size(); ++i) {
      KzCharacterEventListener* listener = m_eventListeners[i].Get();
      if (listener) listener->Guard([&] { (listener->*callback)(arguments...); });
    }
  }

  KzCharacterMotor& GetMotor() const { return *m_motor; }
  Engine::RigidBody& GetRigidBody() const { return *m_rigidBody; }
  Engine::Ref<Engine::Animator> GetAnim() const { return m_anim; }
  Engine::Ref<Engine::SceneObject> GetPhysicAnim() const { return m_physicAnim; }
  Engine::Ref<KzCarrier> GetCarrier() const { return m_carrier; }
  float GetGroundSpeed() const { return m_groundSpeed; }
  Vec2 GetVelocity() const { return m_motor->m_velocity; }
  // The direction in the world that lies so many degrees above straight ahead.
  Vec2 AimAhead(float degrees) const;
  float ComputeMaxSpeed() const { return m_onGround ? ComputeMaxGroundSpeed() : m_basic.m_maxAirSpeed; }
  float ComputeMaxGroundSpeed() const;
  float ComputeJumpVerticalSpeed(float height) const { return std::sqrt(2 * m_basic.m_gravity * height); }

  State GetState() const { return static_cast<State>(m_fsm.GetState()); }
  State GetRequestedState() const { return static_cast<State>(m_fsm.GetRequestedState()); }
  State GetPreviousState() const { return static_cast<State>(m_fsm.GetPreviousState()); }
  bool IsNewStateRequested() const { return m_fsm.IsNewStateRequested(); }
  bool IsInUpdate() const { return m_fsm.MBIsInUpdate(); }

  bool IsOnGround() const { return m_onGround; }
  bool IsFacingRight() const { return m_motor->FaceRight(); }
  bool IsCarried() const { return m_onGround && m_carrier && m_carrier->Enabled(); }
  bool IsCrouched() const { return IsInOrEntering(State::Crouch) || IsAttackingCrouched(); }
  bool IsAttacking() const { return IsInOrEntering(State::Attack); }
  bool IsAttackingCrouched() const {
    return IsAttacking() && m_rangedContextId == KzAttack::ContextId::eCrouched;
  }
  bool IsAttackingStopped() const { return IsAttacking() && m_attackNoMove; }
  bool IsShifting() const { return GetState() == State::Shift && m_shiftLaunched; }
  bool IsTouchingFrontWall() const;

  bool IsMovingForward() const;
  bool IsMovingBackward() const;
  bool GetInputCrouch() const { return ducking; }
  bool GetInputRunning() const { return m_basic.m_alwaysRun || m_inputs.m_runButton.GetButton(); }
  bool IsPushingJump() const;
  bool IsPushingJumpAxis() const;
  bool HasPushedJump() const;

  bool hover = false;                  // No gravity.
  bool ducking = false;                // Wants to crouch.
  AnimId m_curAnimId = AnimId::empty;  // The animation last started, which is not started again.

 private:
  using Event = KzFsmStateEvent;

  class Fsm final : public KzFsm {
   public:
    explicit Fsm(KzCharacterController& controller) : m_controller(controller) {}

   private:
    void OnStateUpdate(Event event, StateId state) override;

    KzCharacterController& m_controller;
  };

  // Where the character is trying to go in this step.
  struct Drive {
    float side;  // 1 or -1.
    float strength;
    float speedFactor = 1;
    bool downSlope = false;  // The slope drives it, not the input.
  };

  struct Frictions {
    float pushing, coasting;
  };

  // character_controller.cpp
  void OnLoad(const Engine::Node& where, Engine::Reader&) override;
  void OnWake() override;
  void OnEnable() override { ResetController(); }
  void OnDisable() override;
  void OnPhysicsStep() override;
  void OnUpdate() override;
  void OnLateUpdate() override { HandleAnimation(); }
  void UpdateController();
  void HandleInputFilter();
  void ReplayDeferred();
  void ClearRuntimeValues();
  void StopBody();
  bool IsInOrEntering(State state) const { return GetState() == state || GetRequestedState() == state; }
  float StateTime() const { return m_fsm.GetFsmStateTime(); }

  // controller_states.cpp
  void StateStandard(Event event);
  void StateCrouch(Event event);
  void StateGlide(Event event);
  void StateSlide(Event event);
  void StateHover(Event event);
  void StatePunch(Event event);
  void StateDie(Event event);
  void StateDead(Event event);
  void RunFreeRules();
  void HandleCrouch();
  void HandleGlide();
  void ShrinkBox();
  void RestoreBox();

  // controller_ground.cpp
  void HandleCarry();
  void UpdateGroundStatus();
  bool IsGrounded() const;
  void StandOnGround();
  void UpdateGroundAxis();
  void AlignGroundAxis();

  // controller_motion.cpp
  static float ApplyDamping(float value, float damping) { return value * std::exp(-DeltaTime() * damping); }
  static void ClampValueWithDamping(float& value, float damping, float min, float max);
  void ApplyGravity();
  void HandleHorizontalMove();
  void MoveInAir(Drive drive);
  void MoveOnGround(Drive drive);
  void FeelSlope(Drive& drive);
  float HandleEdgeSlide() const;
  Frictions ComputeFrictions() const;
  void HandleAutoRotate();
  void HandleJump();
  void HandleExtraJumpHeight();
  bool MayJumpAgain() const;

  // controller_walls.cpp
  void StateWallJump(Event event);
  void StateWallJumpInAir(Event event);
  void StateWallSlide(Event event);
  void HandleWallJump();
  void HandleWallSlide();
  bool ShouldWallSlide(float& wallFriction);

  // controller_combat.cpp
  void StateAttack(Event event);
  void StateShift(Event event);
  void HandleAttack();
  bool InitAttack(size_t index);
  void HandleShift();
  bool CheckOppositeHit(const KzCharacterMotor::Rays& rays) const;

  // controller_animation.cpp
  void HandleAnimation();
  void HandleStandardAnimation();
  std::optional<float> StrideRate() const;
  void StartAnim(AnimId id, std::string_view name);

  Listeners m_eventListeners;
  Engine::Ref<Engine::SceneObject> m_edgeGrabSensor;
  Engine::Ref<Engine::SceneObject> m_physicAnim;  // An animated child that leads the body up a ledge.

  Engine::Ref<KzCharacterMotor> m_motor;
  Engine::Ref<Engine::RigidBody> m_rigidBody;
  Engine::Ref<Engine::Animator> m_anim;
  Fsm m_fsm{*this};
  bool m_isControlled = false;
  bool m_bForceDefer = true;
  // What a call from outside the step leaves for the start of the next one.
  bool m_deferJump = false;
  float m_deferJumpMinHeight = 0, m_deferJumpMaxHeight = 0;
  bool m_deferImpulse = false, m_deferVelocity = false;
  Vec2 m_deferImpulsePower, m_deferedVelocity;

  // On the ground.
  bool m_onGround = false;
  Engine::Ref<Engine::SceneObject> m_lastGround;
  Engine::Ref<KzCarrier> m_carrier;
  float m_groundSpeed = 0;
  float m_fGroundAngleSigned = 0;  // Negative downhill.
  bool m_sliding = false;
  bool m_isInStand = false;
  Vec2 m_groundAlignAxis{0, 1}, m_groundAlignLastPos;
  int m_groundAlignFrameCount = 0;
  // The box's height and the height of its centre before the crouch shrank it.
  float m_crouchBoxOriginalSize = 1, m_crouchBoxOriginalCenter = 0;
  bool m_needUncrouch = false;

  // In the air.
  std::optional<float> m_lastJumpTime;  // While a jump is under way.
  float m_jumpMinHeight = 0, m_jumpMaxHeight = 0;
  bool m_stopExtraJump = false;
  float m_airTime = 0, m_animAirTime = 0;
  int m_airJumpCount = 0, m_glideCount = 0, m_airShiftCount = 0;
  bool m_hasPushedJumpAxis = false;
  float m_timePushedJumpAxis = 0;
  bool m_needReleaseJumpAxis = false;

  // At a wall.
  bool m_wallJumpFlipDone = false, m_wallJumpAutoRotate = false;
  bool m_bWallSlideStick = false;
  float m_wallSlideExitPushTime = 0;

  // Attacking and shifting.
  std::optional<size_t> m_curAttackId;
  const Shift* m_curShift = nullptr;  // One of the shift settings.
  float m_shiftDuration = 0;
  KzAttack::ContextId m_rangedContextId = KzAttack::ContextId::eStand;
  State m_attackExitState = State::Standard;
  bool m_attackNoMove = false;
  bool m_shiftLaunched = false;
};
