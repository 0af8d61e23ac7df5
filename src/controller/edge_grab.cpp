/*
 * Lets a ledge take over a character, steer its body while it hangs or climbs, and hand it back.
 * The character's sensor reports a touched circle through HandleEdgeGrab() to TryTakeControl(),
 * and StartGrab() then sets m_controlled, which marks the ledge as taken until ReleaseControl()
 * clears it. In between, OnLateUpdate() moves the handle with the animated child, and each physics
 * step sends the body towards that handle before Hang() or ClimbUp() decides whether to go on.
 */
#include "controller/edge_grab.h"

#include "controller/character_controller.h"
#include "controller/package_settings.h"

using Engine::Vec2;

namespace {

Engine::Collider& AddTriggerCircle(Engine::SceneObject& object, Vec2 centre, float radius) {
  auto& circle = object.Add<Engine::CircleCollider>();
  circle.SetTrigger(true);
  circle.SetOffset(centre);
  circle.SetRadius(radius);
  return circle;
}

bool HasFreeHands(KzCharacterController::State state) {
  using enum KzCharacterController::State;
  return state == Standard || state == Crouch || state == Attack || state == Glide || state == WallSlide ||
         state == Shift;
}

}  // namespace

void KzEdgeGrab::GrabInAirDesc::Describe(Engine::Schema<GrabInAirDesc>& schema) {
  schema.Field("m_enabled", &GrabInAirDesc::m_enabled)
      .Field("m_handle", &GrabInAirDesc::m_handle)
      .Field("m_handleRadius", &GrabInAirDesc::m_handleRadius, Engine::Positive())
      .Field("m_anim", &GrabInAirDesc::m_anim);
}

void KzEdgeGrab::GrabFromTopDesc::Describe(Engine::Schema<GrabFromTopDesc>& schema) {
  schema.Inherit<GrabInAirDesc>().Field("m_button", &GrabFromTopDesc::m_button);
}

void KzEdgeGrab::ExitClimbUpDesc::Describe(Engine::Schema<ExitClimbUpDesc>& schema) {
  schema.Field("m_enabled", &ExitClimbUpDesc::m_enabled)
      .Field("m_button", &ExitClimbUpDesc::m_button)
      .Field("m_anim", &ExitClimbUpDesc::m_anim)
      .Field("m_maxExitInput", &ExitClimbUpDesc::m_maxExitInput)
      .Field("m_maxExitPower", &ExitClimbUpDesc::m_maxExitPower)
      .Field("m_maxExitPowerAnimTime", &ExitClimbUpDesc::m_maxExitPowerAnimTime);
}

void KzEdgeGrab::Describe(Engine::Schema<KzEdgeGrab>& schema) {
  schema.Order(KzOrder::HOLDER)
      .Field("m_direction", &KzEdgeGrab::m_direction)
      .Field("m_grabInAir", &KzEdgeGrab::m_grabInAir)
      .Field("m_grabFromTop", &KzEdgeGrab::m_grabFromTop)
      .Field("m_exitClimbUp", &KzEdgeGrab::m_exitClimbUp)
      .Field("m_inputExitFront", &KzEdgeGrab::m_inputExitFront)
      .Field("m_inputExitBack", &KzEdgeGrab::m_inputExitBack)
      .Field("m_inputExitDown", &KzEdgeGrab::m_inputExitDown)
      .Field("m_jumpExit", &KzEdgeGrab::m_jumpExit)
      .Field("m_jumpExitPower", &KzEdgeGrab::m_jumpExitPower)
      .Field("m_minGrabTime", &KzEdgeGrab::m_minGrabTime);
}

void KzEdgeGrab::OnStart() {
  m_colliderAligned = CreateTrigger(m_grabInAir);
  m_colliderFromTop = CreateTrigger(m_grabFromTop);
}

// A ledge that is switched off gets no more steps in which to let go.
void KzEdgeGrab::OnDisable() {
  if (m_controlled && m_controlled->Live()) ReleaseControl(ExitType::Inputs);
}

// A disabled grab yields null, which matches no touched collider in TryTakeControl(). OnStart()
// makes the circles, so enabling a grab later adds none.
Engine::Ref<Engine::Collider> KzEdgeGrab::CreateTrigger(const GrabInAirDesc& grab) {
  return grab.m_enabled ? &AddTriggerCircle(Object(), grab.m_handle, grab.m_handleRadius) : nullptr;
}

// A grab from the top turns the character round if need be and ignores the waiting time. A grab in
// the air needs the right facing and a pause since the last release: with a minimum of 0.5 and a
// release at 2.0, a touch at 2.25 is refused and one at 2.5 accepted.
bool KzEdgeGrab::TryTakeControl(KzCharacterController& character, const Engine::Collider& touched) {
  if (!Enabled() || m_controlled) return false;
  KzCharacterMotor& motor = character.GetMotor();
  if (m_colliderFromTop == &touched && m_grabFromTop.m_button.GetButton()) {
    if (motor.Facing() != Facing()) motor.Flip();
    StartGrab(character, m_grabFromTop);
    return true;
  }
  const bool tooSoon =
      m_releaseTime && Now() - *m_releaseTime < character.m_edgeGrab.m_minTimeBetweenEdgeGrabs;
  if (m_colliderAligned != &touched || tooSoon || motor.Facing() != Facing()) return false;
  StartGrab(character, m_grabInAir);
  return true;
}

void KzEdgeGrab::StartGrab(KzCharacterController& character, const GrabInAirDesc& grab) {
  m_grabTime = Now();
  m_releaseTime.reset();
  m_isClimbUpExit = false;
  m_curExitPower = 0;
  m_controlled = character;
  character.SetControlled(true);

  m_curGrabHandle = Object().ToWorld(grab.m_handle);
  // Reads m_controlled and the handle, so both must be set by now.
  MatchGrabAnchor();
  character.GetMotor().m_velocity = {};
  InitPhysAnimation(m_curGrabHandle);
  character.SetAnimSpeed(1);
  StartAnimation(grab.m_anim);
  character.Notify(&KzCharacterEventListener::OnEdgeGrabStart, *this);
}

void KzEdgeGrab::MatchGrabAnchor() {
  const Vec2 gap = m_curGrabHandle - m_controlled->Position2D();
  m_controlled->GetRigidBody().velocity =
      glm::length(gap) > KzCharacterMotor::CONTACT_GAP ? gap / Engine::STEP_TIME : Vec2();
}

void KzEdgeGrab::InitPhysAnimation(Vec2 reference) {
  m_bPhysicAnim = bool(m_controlled->GetPhysicAnim());
  if (m_bPhysicAnim) m_initPhysicAnimPos = reference;
}

void KzEdgeGrab::StartAnimation(const std::string& name) { m_controlled->PlayAnim(name); }

void KzEdgeGrab::OnPhysicsStep() {
  if (!m_controlled) return;
  MatchGrabAnchor();
  if (m_isClimbUpExit) {
    ClimbUp();
  } else if (m_controlled->AnimTime() >= 1 && Now() - m_grabTime >= m_minGrabTime) {
    Hang();
  }
}

// The first match wins: steering off, then jumping, then climbing. Horizontal input is measured
// along the facing, so for a character facing left an axis of 0.8 becomes -0.8, which lets go if
// m_inputExitBack is 0.5. Reaching a threshold exactly is not enough.
void KzEdgeGrab::Hang() {
  const auto& inputs = m_controlled->m_inputs;
  const float ahead = inputs.m_axisX.GetValue() * m_controlled->GetMotor().Facing();
  if (ahead > m_inputExitFront || ahead < -m_inputExitBack || inputs.m_axisY.GetValue() < -m_inputExitDown) {
    ReleaseControl(ExitType::Inputs);
  } else if (m_jumpExit && m_controlled->m_jump.m_button.GetButtonDown()) {
    ReleaseControl(ExitType::Jump);
  } else if (m_exitClimbUp.m_enabled && m_exitClimbUp.m_button.GetButton()) {
    m_isClimbUpExit = true;
    // The climb starts from the air handle even after a grab from the top.
    InitPhysAnimation(Object().ToWorld(m_grabInAir.m_handle));
    StartAnimation(m_exitClimbUp.m_anim);
  }
}

void KzEdgeGrab::ClimbUp() {
  const float progress = m_controlled->AnimTime();
  if (m_exitClimbUp.m_maxExitPower > 0 && progress >= m_exitClimbUp.m_maxExitPowerAnimTime) {
    m_curExitPower += GetClampedInput() * DeltaTime() * DeltaTime() * m_exitClimbUp.m_maxExitPower;
  }
  if (progress >= 1) ReleaseControl(ExitType::ClimbExit);
}

// The animation moves a child of the character, and the body follows that.
void KzEdgeGrab::OnLateUpdate() {
  if (!m_controlled || !m_bPhysicAnim || !m_controlled->GetPhysicAnim()) return;
  const Engine::Vec3& lead = m_controlled->GetPhysicAnim()->LocalPosition();
  // Only the child's offset is mirrored, as m_curExitPower already carries the direction. Facing
  // left from a reference x of 10, an offset of 0.5 and a power of -0.2 put the handle at 9.3.
  m_curGrabHandle = m_initPhysicAnimPos + Vec2(m_curExitPower + lead.x * Facing(), lead.y);
}

// Input against the facing counts as 0, and the result is signed for the world axis: facing left,
// an axis of -0.8 with m_maxExitInput 0.5 gives -0.5. Clamp01 keeps the upper limit from falling
// below 0, which std::clamp requires.
float KzEdgeGrab::GetClampedInput() const {
  const float ahead = m_controlled->m_inputs.m_axisX.GetValue() * Facing();
  return Facing() * std::clamp(ahead, 0.0f, Engine::Clamp01(m_exitClimbUp.m_maxExitInput));
}

// m_controlled stays set until the end because GetClampedInput() reads it. A climb exit records no
// release time, so the next grab in the air need not wait.
void KzEdgeGrab::ReleaseControl(ExitType exit) {
  if (!m_controlled) return;
  KzCharacterController& character = *m_controlled;
  m_bPhysicAnim = false;
  if (exit != ExitType::ClimbExit) m_releaseTime = Now();
  character.Notify(&KzCharacterEventListener::OnEdgeGrabEnd, *this);
  character.SetControlled(false);

  KzCharacterMotor& motor = character.GetMotor();
  if (exit == ExitType::Jump) {
    // With the default power, an axis of -1 gives {-4, 15} and turns a character that faces right;
    // an axis of 0 gives {0, 15} and no turn.
    motor.m_velocity = m_jumpExitPower * Vec2(character.m_inputs.m_axisX.GetValue(), 1);
    if (motor.m_velocity.x * motor.Facing() < 0) motor.Flip();
  } else if (exit == ExitType::ClimbExit) {
    const float input = GetClampedInput();
    motor.m_velocity = {input * character.ComputeMaxGroundSpeed(), 0};
    character.m_inputs.m_axisX.ResetValue(input);
  }
  m_controlled = nullptr;
}

Engine::SceneObject& KzEdgeGrabTrigger::CreateSensor(KzCharacterController& character) {
  Engine::SceneObject& sensor = Engine::Scenes().Create("EdgeGrabSensor", character.Object());
  sensor.SetLayer(character.m_edgeGrab.m_layer.LayerIndex());
  sensor.Add<KzEdgeGrabTrigger>().SetCharacter(character);
  AddTriggerCircle(sensor, {}, character.m_edgeGrab.m_sensorRadius);
  return sensor;
}

void KzEdgeGrabTrigger::SetCharacter(KzCharacterController& character) { m_character = character; }

// Runs on entering and while staying, so a character already inside a circle can still grab once
// the button is held or the waiting time is over. A pending state switch blocks it, because
// GetState() still names the old state.
void KzEdgeGrabTrigger::HandleEdgeGrab(Engine::Collider& other) {
  if (!m_character || !m_character->m_edgeGrab.m_enabled) return;
  if (m_character->IsNewStateRequested() || m_character->IsControlled() ||
      !HasFreeHands(m_character->GetState()))
    return;
  if (const auto ledge = other.Get<KzEdgeGrab>()) ledge->TryTakeControl(*m_character, other);
}
