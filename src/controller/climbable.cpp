/*
 * Holds the character on a ladder or railing in place of its controller, from the catch to the
 * release. UpdateStep() runs from the physics step or from the frame, and KeepHold() at its start
 * either tries a catch or looks for a jump off. Takecontrol() and ReleaseControl() switch the
 * player's controlled state on and off, while the late update picks a climbing animation from the
 * velocity that the derived kind reports. OnStart() has to find both the player and its motor, or
 * nothing is ever caught.
 */
#include "controller/climbable.h"

#include "controller/character_controller.h"
#include "controller/package_settings.h"

using Engine::Vec2;

namespace {

// A share of the maximum climbing speed: with m_maxSpeed at 5, a speed below 0.005 counts as
// still.
constexpr float MIN_CLIMB_RATE = 0.001f;

// The larger component decides and a tie goes to the vertical: (-3, 2) gives left, (2, 2) gives
// up. A zero vector would give down, so OnLateUpdate() handles standing still before it asks.
KzClimbable::MoveDir DirectionOf(Vec2 velocity) {
  using enum KzClimbable::MoveDir;
  if (std::abs(velocity.y) < std::abs(velocity.x)) return velocity.x > 0 ? right : left;
  return velocity.y > 0 ? up : down;
}

const std::string& AnimationFor(KzClimbable::MoveDir direction, const KzClimbSettings& settings) {
  using enum KzClimbable::MoveDir;
  if (direction == right) return settings.m_animClimbRight;
  if (direction == left) return settings.m_animClimbLeft;
  return direction == down ? settings.m_animClimbDown : settings.m_animClimbUp;
}

}  // namespace

void KzClimbSettings::Describe(Engine::Schema<KzClimbSettings>& schema) {
  schema.Field("m_maxSpeed", &KzClimbSettings::m_maxSpeed)
      .Field("m_acceleration", &KzClimbSettings::m_acceleration)
      .Field("m_deceleration", &KzClimbSettings::m_deceleration)
      .Field("m_canJump", &KzClimbSettings::m_canJump)
      .Field("m_jumpExitPower", &KzClimbSettings::m_jumpExitPower)
      .Field("m_animClimbUp", &KzClimbSettings::m_animClimbUp)
      .Field("m_animClimbDown", &KzClimbSettings::m_animClimbDown)
      .Field("m_animClimbRight", &KzClimbSettings::m_animClimbRight)
      .Field("m_animClimbLeft", &KzClimbSettings::m_animClimbLeft);
}

void KzClimbable::Describe(Engine::Schema<KzClimbable>& schema) {
  schema.Field("m_playerName", &KzClimbable::m_playerName)
      .Field("m_autoCatch", &KzClimbable::m_autoCatch)
      .Field("m_canExitRight", &KzClimbable::m_canExitRight)
      .Field("m_canExitLeft", &KzClimbable::m_canExitLeft)
      .Field("m_canExitDown", &KzClimbable::m_canExitDown)
      .Field("m_usePlayerSettings", &KzClimbable::m_usePlayerSettings)
      .Field("m_customSettings", &KzClimbable::m_customSettings)
      .Field("m_minTimeBetweenCatch", &KzClimbable::m_minTimeBetweenCatch)
      .Operation("Ready", &KzClimbable::Ready);
}

// Two opposite corners go through the object's transform, which can swap them, as a mirrored scale
// does; min and max put them back in order.
Engine::Rect KzClimbable::WorldBox(const Engine::BoxCollider& box) {
  const Vec2 a = box.Object().ToWorld(box.Offset() - box.Size() / 2.0f);
  const Vec2 b = box.Object().ToWorld(box.Offset() + box.Size() / 2.0f);
  return {glm::min(a, b), glm::max(a, b)};
}

void KzClimbable::OnStart() {
  const auto object = Engine::Scenes().Find(m_playerName);
  if (!object)
    return Engine::Log::Warning("{} : could not find any game object with name {}", Kind(), m_playerName);
  m_player = object->Get<KzCharacterController>();
  if (!m_player) return Engine::Log::Warning("{} : player does not have any CharacterController", Kind());
  m_motor = object->Get<KzCharacterMotor>();
  if (!m_motor) Engine::Log::Warning("{} : player does not have any motor", Kind());
}

// Without a player the custom settings serve, whatever m_usePlayerSettings says.
const KzClimbSettings& KzClimbable::GetSettings() const {
  return m_usePlayerSettings && m_player ? PlayerSettings() : m_customSettings;
}

bool KzClimbable::GetCatchInput() const {
  return m_player && std::abs(m_player->m_inputs.m_axisY.GetValue()) > PUSHED_AXIS;
}

// Needs a motor; KeepHold() checks for one before a catch is tried.
Engine::Rect KzClimbable::ComputeHeroBox() const { return WorldBox(m_motor->GetBoxCollider()); }

// The same setting gates this and OnUpdate() in opposite ways, so the step and its timer never
// advance from both.
void KzClimbable::OnPhysicsStep() {
  if (KzSettings::m_fixedUpdate) UpdateStep();
}

void KzClimbable::OnUpdate() {
  if (!KzSettings::m_fixedUpdate) UpdateStep();
}

// The step that catches still returns false, so the character is first moved on the next step. The
// step that lets go returns false too.
bool KzClimbable::KeepHold() {
  if (!m_player || !m_motor) return false;
  if (!m_isControlling) {
    TryTakecontrol();
    return false;
  }
  // The last side pushed is remembered, so a release with the stick at rest still has a side to go
  // to.
  const float input = m_player->m_inputs.m_axisX.GetValue();
  if (input != 0) m_defaultExitDir = Engine::Sign(input);
  if (WantsToJumpOff()) ReleaseControl(false);
  return m_isControlling;
}

bool KzClimbable::WantsToJumpOff() {
  const bool held = m_player->m_jump.m_button.GetButton();
  if (!held) m_releaseJump = true;
  return held && m_releaseJump && GetSettings().m_canJump;
}

// The wait runs down only while this object does not hold the character, since KeepHold() comes
// here only then.
void KzClimbable::TryTakecontrol() {
  if (m_timeForNextCatch > 0) m_timeForNextCatch -= DeltaTime();
  // A character that something else already controls is left alone, or two holders would move it
  // at once.
  if (m_timeForNextCatch > 0 || m_player->IsControlled()) return;
  if ((m_autoCatch || GetCatchInput()) && CanCatch(ComputeHeroBox())) Takecontrol();
}

void KzClimbable::Takecontrol() {
  m_isControlling = true;
  m_moveDir = MoveDir::undefined;
  m_player->SetControlled(true);
  // With the button held at the catch this starts false, and WantsToJumpOff() must see it up once.
  // Otherwise a jump onto a ladder would turn into a jump off it on the next step.
  m_releaseJump = !m_player->m_jump.m_button.GetButton();

  KzCharacterMotor& motor = *m_motor;
  // Has to be read before the flip below, which turns the character to the right and would lose
  // the side it came facing.
  m_defaultExitDir = motor.Facing();
  if (!motor.FaceRight()) motor.Flip();
  OnCaught();
}

void KzClimbable::ReleaseControl(bool /*bJump*/) {
  // The flag is cleared first, even if the player is gone, so a second call, such as the one from
  // OnDisable(), does nothing.
  if (!std::exchange(m_isControlling, false) || !m_player || !m_motor || !m_player->Live()) return;
  // Keeps an automatic catch from taking the character straight back while it still overlaps.
  m_timeForNextCatch = m_minTimeBetweenCatch;
  m_player->SetAnimSpeed(1);
  m_player->SetControlled(false);

  KzCharacterMotor& motor = *m_motor;
  const float input = m_player->m_inputs.m_axisX.GetValue();
  const float side = input == 0 ? m_defaultExitDir : Engine::Sign(input);
  // Only the horizontal part follows the side: a power of (4, 15) with side -1 gives (-4, 15).
  motor.m_velocity = GetSettings().m_jumpExitPower * Vec2(side, 1);
  if (motor.Facing() != side) motor.Flip();
  OnReleased();
}

void KzClimbable::OnLateUpdate() {
  if (!m_isControlling || !m_player) return;
  const Settings& settings = GetSettings();
  const Vec2 velocity = AnimatedVelocity();
  const float speed = std::max(std::abs(velocity.x), std::abs(velocity.y));
  // With m_maxSpeed at 5, a velocity of (0, -2.5) plays the downward animation at half speed. A
  // maximum of 0 counts as still instead of dividing by it.
  const float rate = settings.m_maxSpeed > 0 ? speed / settings.m_maxSpeed : 0;
  const bool still = rate < MIN_CLIMB_RATE;
  m_player->SetAnimSpeed(still ? 0 : rate);

  // Standing still freezes the current animation at speed 0. Right after a catch there is none
  // yet, so the upward one is started and held frozen.
  if (still && m_moveDir != MoveDir::undefined) return;
  const MoveDir direction = still ? MoveDir::up : DirectionOf(velocity);
  // Plays only on a change of direction; doing so each frame would keep restarting it.
  if (std::exchange(m_moveDir, direction) != direction) m_player->PlayAnim(AnimationFor(direction, settings));
}
