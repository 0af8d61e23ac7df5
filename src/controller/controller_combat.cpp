// The character controller's attacks and shifts.
#include "controller/character_controller.h"

using Listener = KzCharacterEventListener;
using ContextId = KzAttack::ContextId;

// A state change that is already requested takes precedence, and attacks start only from the
// standard or a crouched state.
void KzCharacterController::HandleAttack() {
  if (!m_attacks.m_enabled || IsNewStateRequested() || (!IsCrouched() && GetState() != State::Standard))
    return;
  for (size_t i = 0; i < m_attacks.m_attacks.size(); ++i) {
    // The first attack in the list whose button went down and whose context is enabled wins. A
    // disabled context passes the turn on, so two attacks can share a button, one for the ground
    // and one for the air.
    if (m_attacks.m_attacks[i].m_button.GetButtonDown() && InitAttack(i)) return SetState(State::Attack);
  }
}

// Crouching outranks being in the air, which outranks standing. Nothing is stored when the context
// is disabled, so a refused attack leaves the current one as it was.
bool KzCharacterController::InitAttack(size_t index) {
  const ContextId id = IsCrouched()  ? ContextId::eCrouched
                       : !m_onGround ? ContextId::eInAir
                       : m_isInStand ? ContextId::eStand
                                     : ContextId::eRun;
  const KzAttack::AttackContext& context = m_attacks.m_attacks[index].Context(id);
  if (!context.m_enabled) return false;
  m_curAttackId = index;
  m_rangedContextId = id;
  m_attackNoMove = context.m_stopOnGround;
  return true;
}

void KzCharacterController::StateAttack(Event event) {
  // Asked for from outside, with no attack chosen.
  if (!m_curAttackId) return event == Event::eUpdate ? SetState(State::Standard) : void();

  const size_t index = *m_curAttackId;
  KzAttack& attack = m_attacks.m_attacks[index];
  if (event == Event::eEnter) {
    PlayAnim(attack.Context(m_rangedContextId).m_anim);
    // Hits recorded by an earlier attack must not carry over into this one.
    for (const auto& zone : attack.m_hitZones) {
      if (zone) zone->m_attackHits.clear();
    }
    // A chained attack enters from Attack itself, so the state stored by the first one is kept:
    // Standard, Attack, Attack still ends in Standard.
    if (GetPreviousState() != State::Attack) m_attackExitState = GetPreviousState();
    Notify(&Listener::OnAttackStart, attack);
  } else if (event == Event::eUpdate) {
    ApplyGravity();
    HandleCrouch();
    HandleHorizontalMove();
    HandleGlide();
    HandleWallJump();
    HandleJump();
    HandleShift();
    HandleAutoRotate();
    attack.Strike(*this);
    // A state that one of the handlers above has asked for, such as a shift, is not overwritten
    // when the animation ends.
    if (AnimTime() >= 1 && !IsNewStateRequested()) {
      SetState(attack.m_button.GetButtonDown() && InitAttack(index) ? State::Attack : m_attackExitState);
    }
  } else {
    Notify(&Listener::OnAttackEnd, attack);
  }
}

// Uses the context chosen when the attack began, so landing or taking off halfway does not change
// the bullet's setup.
void KzCharacterController::FireRangedAttack() {
  if (GetState() == State::Attack && m_curAttackId)
    m_attacks.m_attacks[*m_curAttackId].FireBullet(*this, m_rangedContextId);
}

void KzCharacterController::HandleShift() {
  if (!m_shift.m_enabled || IsNewStateRequested() ||
      (!m_onGround && m_airShiftCount >= m_shift.m_maxCountInAir))
    return;
  for (const Shift& shift : m_shift.m_shifts) {
    if (!shift.m_button.GetButtonDown() || (shift.m_inAirOnly && m_onGround)) continue;
    // Points into m_shifts, so that list must not be replaced or grow while a shift runs.
    m_curShift = &shift;
    return SetState(State::Shift);
  }
}

void KzCharacterController::StateShift(Event event) {
  if (!m_curShift) return event == Event::eUpdate ? SetState(State::Standard) : void();

  const Shift& shift = *m_curShift;
  KzCharacterMotor& motor = *m_motor;
  if (event == Event::eEnter) {
    // Counts toward m_maxCountInAir until StandOnGround() resets it at the next landing.
    if (!m_onGround) ++m_airShiftCount;
    motor.m_velocity = {};
    m_shiftLaunched = false;
    // The pause counts twice, so a shift with one goes farther than its length.
    m_shiftDuration = shift.m_moveSpeed > 0 ? shift.m_pauseTime + shift.m_moveLength / shift.m_moveSpeed : 0;
    PlayAnim(shift.m_anim);
    Notify(&Listener::OnShiftStart);
  } else if (event == Event::eUpdate) {
    m_shiftLaunched = StateTime() >= shift.m_pauseTime;
    if (!m_shiftLaunched) return;
    const Vec2 direction = AimAhead(shift.m_moveAngle);
    // Set anew on every update, and this state applies no gravity, so the path stays straight.
    motor.m_velocity = direction * shift.m_moveSpeed;
    const bool blocked =
        shift.m_stopOnHit && (CheckOppositeHit(motor.m_RaysBack) || CheckOppositeHit(motor.m_RaysFront) ||
                              CheckOppositeHit(motor.m_RaysGround) || CheckOppositeHit(motor.m_RaysUp));
    // With a pause of 0.1, a length of 3 and a speed of 10, m_shiftDuration is 0.4. The shift then
    // ends at 0.5, after 0.4 of movement.
    if (blocked || StateTime() >= m_shiftDuration + shift.m_pauseTime) {
      motor.m_velocity = direction * shift.m_exitSpeed;
      SetState(State::Standard);
    }
  } else {
    Notify(&Listener::OnShiftEnd);
  }
}

// Only a touched surface that faces the motion counts. Moving at (10, 0), a floor with normal (0,
// 1) gives 0 and does not block, while a wall with normal (-1, 0) gives -10 and does.
bool KzCharacterController::CheckOppositeHit(const KzCharacterMotor::Rays& rays) const {
  return std::ranges::any_of(rays, [&](const auto& ray) {
    const auto& hit = ray.m_hitInfo;
    return hit.m_collider && hit.m_penetration < KzCharacterMotor::CONTACT_GAP &&
           glm::dot(hit.m_normal, GetVelocity()) < 0;
  });
}
