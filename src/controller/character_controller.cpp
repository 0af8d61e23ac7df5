/*
 * Runs one character step: it filters inputs, replays requests that came in between steps, lets
 * the state machine work on the velocity, moves the motor and then reads the ground again.
 * KzSettings::m_fixedUpdate decides whether OnPhysicsStep or OnUpdate drives this. Jump,
 * AddImpulse and SetVelocity share m_bForceDefer: while it is set they only store their arguments,
 * and ReplayDeferred clears it before calling them again. ResetController brings both controller
 * and motor back to a known start, which also ends outside control.
 */
#include "controller/character_controller.h"

#include "controller/debug_lines.h"
#include "controller/edge_grab.h"
#include "controller/package_settings.h"

using Engine::Vec2;

namespace {

constexpr float MOVING_INPUT = 0.5f;
constexpr float JUMP_AXIS_INPUT = 0.1f;

}  // namespace

void KzCharacterController::Describe(Engine::Schema<KzCharacterController>& schema) {
  schema.Inherit<KzControllerSettings>()
      .Order(KzOrder::CONTROLLER)
      .Field("m_eventListeners", &KzCharacterController::m_eventListeners)
      .Field("m_physicAnim", &KzCharacterController::m_physicAnim)
      .Field("hover", &KzCharacterController::hover)
      .Field("ducking", &KzCharacterController::ducking)
      .Operation("Crouch", &KzCharacterController::Crouch)
      .Operation("Uncrouch", &KzCharacterController::Uncrouch)
      .Operation("LeaveAnyState", &KzCharacterController::LeaveAnyState)
      .Operation("RefreshInputs", &KzCharacterController::RefreshInputs)
      .Operation("AddImpulse", &KzCharacterController::AddImpulse)
      .Operation("SetVelocity", &KzCharacterController::SetVelocity)
      .Operation("ResetController", &KzCharacterController::ResetController)
      .Operation("FireRangedAttack", &KzCharacterController::FireRangedAttack);
}

void KzCharacterController::OnLoad(const Engine::Node& where, Engine::Reader&) {
  m_motor = Get<KzCharacterMotor>();
  m_rigidBody = Get<Engine::RigidBody>();
  m_anim = Get<Engine::Animator>();
  // The body needs no check here, because the motor refuses to load without one. The animator may
  // be missing.
  if (!m_motor) where.Fail("a controller needs a KzCharacterMotor beside it");
}

void KzCharacterController::OnWake() {
  if (m_edgeGrab.m_enabled) m_edgeGrabSensor = KzEdgeGrabTrigger::CreateSensor(*this);
  if (m_motor->m_DrawRays || m_advanced.m_debugDraw)
    Engine::Scenes().Create("Debug Lines", Object()).Add<KzDebugLines>();
}

void KzCharacterController::OnDisable() {
  StopBody();
  m_fsm.StopFsm();
}

void KzCharacterController::OnPhysicsStep() {
  if (KzSettings::m_fixedUpdate) UpdateController();
}

void KzCharacterController::OnUpdate() {
  if (!KzSettings::m_fixedUpdate) UpdateController();
}

void KzCharacterController::UpdateController() {
  if (DeltaTime() == 0) return;
  HandleInputFilter();
  HandleCarry();
  m_motor->RefreshIgnoreColliders();
  ReplayDeferred();

  if (!m_isControlled && GetState() != State::Dead) {
    m_fsm.UpdateFsm(DeltaTime());
    // Move ends by overwriting the motor's velocity, so a velocity set from a touch callback
    // during it would be lost. Deferred, it takes effect in the next step.
    m_bForceDefer = true;
    m_motor->Move();
    // Nothing would ever stop a body that died, or was taken over, during this very step.
    if (m_isControlled || GetState() == State::Dead) StopBody();
  }

  UpdateGroundStatus();
  if (m_groundAlign.m_groundAlign && m_groundAlignFrameCount > 0) --m_groundAlignFrameCount;
}

void KzCharacterController::HandleInputFilter() {
  m_inputs.m_axisX.Update(DeltaTime());
  m_inputs.m_axisY.Update(DeltaTime());
  m_inputs.m_axisX.SetForcedValue(m_basic.m_autoMove != eAutoMove::Disabled,
                                  m_basic.m_autoMove == eAutoMove::Right ? 1 : -1);
}

void KzCharacterController::ReplayDeferred() {
  m_bForceDefer = false;
  // A waiting velocity goes last and replaces what the jump and the impulse made of it: an impulse
  // of (2, 0) and a velocity of (5, 0) together give (5, 0), in whichever order they were
  // requested.
  if (std::exchange(m_deferJump, false)) Jump(m_deferJumpMinHeight, m_deferJumpMaxHeight, 0);
  if (std::exchange(m_deferImpulse, false)) AddImpulse(std::exchange(m_deferImpulsePower, {}));
  if (std::exchange(m_deferVelocity, false)) SetVelocity(m_deferedVelocity);
}

void KzCharacterController::Jump(float minHeight, float maxHeight, float horizontalSpeed) {
  if (m_bForceDefer) {
    m_deferJump = true;
    m_deferJumpMinHeight = minHeight;
    m_deferJumpMaxHeight = maxHeight;
    return;
  }
  m_lastJumpTime = Now();
  m_jumpMinHeight = minHeight;
  m_jumpMaxHeight = maxHeight;
  m_stopExtraJump = false;
  m_animAirTime = m_animations.m_minAirTime;

  Vec2& velocity = m_motor->m_velocity;
  const float speed = ComputeJumpVerticalSpeed(minHeight);
  if (m_groundAlign.m_jumpAlign && m_onGround) {
    const Vec2 normal = m_motor->GetGroundNormal();
    // Only the part of the velocity along the normal is replaced, and the speed along the slope
    // stays. On flat ground (3, -2) with a jump speed of 10 becomes (3, 10).
    velocity += normal * (speed - glm::dot(velocity, normal));
  } else {
    velocity.y = speed;
  }
  velocity.x += horizontalSpeed;
  if (!m_onGround && m_inputs.m_axisX.GetValue() != 0) {
    const float facing = m_motor->Facing();
    // Multiplying by the facing lets one max serve both sides. Facing left with a power of 5, a
    // speed of -2 becomes -5, a speed of -8 stays, and a backward drift of 3 turns into -5.
    velocity.x = facing * std::max(velocity.x * facing, m_jump.m_airJumpHorizontalPower);
  }

  StartAnim(AnimId::jump, m_animations.m_jump.empty() ? m_animations.m_inAir : m_animations.m_jump);
  LeaveAnyState();
  m_onGround = false;
}

void KzCharacterController::AddImpulse(Vec2 impulse) {
  if (!m_bForceDefer) return SetVelocity(GetVelocity() + impulse);
  m_deferImpulse = true;
  m_deferImpulsePower += impulse;
}

void KzCharacterController::SetVelocity(Vec2 velocity) {
  if (m_bForceDefer) {
    m_deferVelocity = true;
    m_deferedVelocity = velocity;
    return;
  }
  LeaveAnyState();
  m_onGround = false;
  m_motor->m_velocity = velocity;
}

void KzCharacterController::LeaveAnyState() {
  // A character crouching where it can't stand up stays crouched, so callers can't rely on
  // reaching Standard.
  if (IsInOrEntering(State::Standard) || (IsCrouched() && !CanUncrouch())) return;
  SetState(State::Standard);
}

void KzCharacterController::SetControlled(bool controlled) {
  if (controlled == m_isControlled) return;
  if (!controlled) return ResetController();
  StopBody();
  m_fsm.StopFsm();
  m_isControlled = true;
}

void KzCharacterController::ResetController() {
  ClearRuntimeValues();
  m_motor->ClearRuntimeValues();
  // The velocity is zero by now and nothing carries the character, so this moves the body only to
  // push it out of an overlap. It is needed to find the contacts afresh before the ground is
  // judged, since the clearing has just wiped them.
  m_motor->Move();
  UpdateGroundStatus();
}

void KzCharacterController::ClearRuntimeValues() {
  // First, because the state being left still needs its bookkeeping.
  SetState(State::Standard);
  StopBody();
  m_isControlled = false;
  m_bForceDefer = true;
  m_deferJump = m_deferImpulse = m_deferVelocity = false;
  m_deferJumpMinHeight = m_deferJumpMaxHeight = 0;
  m_deferImpulsePower = m_deferedVelocity = {};
  m_curAnimId = AnimId::empty;

  m_onGround = m_sliding = m_isInStand = m_needUncrouch = false;
  m_lastGround = nullptr;
  m_carrier = nullptr;
  m_groundSpeed = m_fGroundAngleSigned = 0;
  m_groundAlignAxis = Object().Up();
  m_groundAlignLastPos = Position2D();
  m_groundAlignFrameCount = 0;

  m_lastJumpTime = std::nullopt;
  m_hasPushedJumpAxis = false;
  m_timePushedJumpAxis = 0;
  m_jumpMinHeight = m_jumpMaxHeight = 0;
  m_stopExtraJump = m_needReleaseJumpAxis = false;
  m_airTime = 0;
  m_animAirTime = m_animations.m_minAirTime;
  m_airJumpCount = m_glideCount = m_airShiftCount = 0;

  m_bWallSlideStick = m_attackNoMove = false;
  m_wallSlideExitPushTime = 0;
  m_curAttackId = std::nullopt;
  m_curShift = nullptr;
  m_rangedContextId = KzAttack::ContextId::eStand;
}

void KzCharacterController::StopBody() {
  m_rigidBody->velocity = {};
  m_rigidBody->angularVelocity = 0;
}

void KzCharacterController::AddListener(KzCharacterEventListener& listener) {
  const Engine::Ref<KzCharacterEventListener> joining = listener;
  // Notify walks the list by index, so a listener may join from inside a callback and is then
  // called in the same round.
  if (std::ranges::count(m_eventListeners, joining) == 0) m_eventListeners.push_back(joining);
}

void KzCharacterController::RefreshInputs(bool set) {
  m_jump.m_button.Refresh(set, false);
  m_glide.m_button.Refresh(set, false);

  if (set) {
    // m_needReleaseJumpAxis holds whether the axis was pushed at the last latch. Only the change
    // from released to pushed counts as a press, so an axis held up gives one press, not one per
    // call.
    const bool wasPushing = std::exchange(m_needReleaseJumpAxis, IsPushingJumpAxis());
    if (m_needReleaseJumpAxis && !wasPushing) {
      m_hasPushedJumpAxis = true;
      m_timePushedJumpAxis = Now();
    }
  } else if (m_hasPushedJumpAxis && Now() - m_timePushedJumpAxis >= KzInputButton::m_downPushDuration) {
    m_hasPushedJumpAxis = false;
  }

  if (m_attacks.m_enabled) {
    for (KzAttack& attack : m_attacks.m_attacks) attack.m_button.Refresh(set, attack.m_autoFire);
  }
  if (m_shift.m_enabled) {
    for (Shift& shift : m_shift.m_shifts) shift.m_button.Refresh(set, false);
  }
}

Vec2 KzCharacterController::AimAhead(float degrees) const {
  const float angle = Engine::Radians(degrees);
  // The absolute cosine keeps the aim in front even past the vertical: 120 degrees gives the same
  // direction as 60.
  return Object().Right() * (std::abs(std::cos(angle)) * m_motor->Facing()) + Object().Up() * std::sin(angle);
}

bool KzCharacterController::IsMovingForward() const {
  // Pushing -0.8 while facing left gives 0.8, which is forward. Between -0.5 and 0.5, ends
  // included, the character counts as moving neither way.
  return m_inputs.m_axisX.GetValue() * m_motor->Facing() > MOVING_INPUT;
}

bool KzCharacterController::IsMovingBackward() const {
  return m_inputs.m_axisX.GetValue() * m_motor->Facing() < -MOVING_INPUT;
}

bool KzCharacterController::IsPushingJumpAxis() const {
  return m_inputs.m_axisY.GetValue() > JUMP_AXIS_INPUT;
}

bool KzCharacterController::IsPushingJump() const {
  return m_jump.m_button.GetButton() || (m_jump.m_jumpWithVerticalAxis && IsPushingJumpAxis());
}

bool KzCharacterController::HasPushedJump() const {
  return m_jump.m_button.GetButtonDown() || (m_jump.m_jumpWithVerticalAxis && m_hasPushedJumpAxis);
}
