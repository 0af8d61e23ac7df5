// The everyday states of the character controller.
#include "controller/character_controller.h"

using Engine::Vec2;
using Listener = KzCharacterEventListener;

namespace {

// Standing up is tested with a slightly smaller box, so that a wall at the character's side does not count.
constexpr float HEADROOM_BOX_SHARE = 0.9f;

}  // namespace

// Sends enter, update and leave alike to the one handler of the state. There is no default case,
// so a compiler that checks switches over enums can point out a new state that has no handler.
void KzCharacterController::Fsm::OnStateUpdate(Event event, StateId state) {
  switch (static_cast<State>(state)) {
    // clang-format off
    case State::Standard: return m_controller.StateStandard(event);
    case State::Crouch: return m_controller.StateCrouch(event);
    case State::WallJump: return m_controller.StateWallJump(event);
    case State::WallJumpInAir: return m_controller.StateWallJumpInAir(event);
    case State::Attack: return m_controller.StateAttack(event);
    case State::Glide: return m_controller.StateGlide(event);
    case State::WallSlide: return m_controller.StateWallSlide(event);
    case State::Shift: return m_controller.StateShift(event);
    case State::Slide: return m_controller.StateSlide(event);
    case State::Hover: return m_controller.StateHover(event);
    case State::Punch: return m_controller.StatePunch(event);
    case State::Die: return m_controller.StateDie(event);
    case State::Dead: return m_controller.StateDead(event);
      // clang-format on
  }
}

// Crouching and gliding only ask for a state, which none of the free rules before them reads, so they may go
// first.
void KzCharacterController::StateStandard(Event event) {
  if (event == Event::eUpdate) {
    HandleCrouch();
    HandleGlide();
    RunFreeRules();
    // Skipped once another state is requested, so that a standing or running animation does not
    // start just before that state plays its own.
    if (!IsNewStateRequested()) HandleStandardAnimation();
  } else if (event == Event::eLeave) {
    // The next state's animation must not inherit a speed that was set for walking or running.
    SetAnimSpeed(1);
    m_curAnimId = AnimId::empty;
  }
}

// Crouching runs its own short list of rules. Wall slides and wall jumps are left out, and both
// refuse a crouched character anyway.
void KzCharacterController::StateCrouch(Event event) {
  if (event == Event::eEnter) {
    ShrinkBox();
    PlayAnim(m_animations.m_crouch, GetPreviousState() == State::Attack ? 1 : 0);
    Notify(&Listener::OnCrouchStart);
  } else if (event == Event::eUpdate) {
    ApplyGravity();
    HandleCrouch();
    HandleHorizontalMove();
    HandleJump();
    HandleAttack();
    if (m_basic.m_enableCrouchedRotate) HandleAutoRotate();
  } else {
    // Runs on leave whatever state comes next, so each shrink on entry is paired with one restore.
    RestoreBox();
    Notify(&Listener::OnCrouchEnd);
  }
}

void KzCharacterController::StateGlide(Event event) {
  if (event == Event::eEnter) {
    // Counted on entry rather than on request, so a request that another state replaces costs no
    // glide.
    ++m_glideCount;
    m_animAirTime = m_animations.m_minAirTime;
    PlayAnim(m_animations.m_glide);
    Notify(&Listener::OnGlideStart);
  } else if (event == Event::eUpdate) {
    // This handler ends the glide by time or landing and does not read the button. The free rules
    // still run in that last update, but the wall rules give way to the pending request.
    if (StateTime() >= m_glide.m_maxDuration || m_onGround) SetState(State::Standard);
    RunFreeRules();
  } else {
    Notify(&Listener::OnGlideEnd);
  }
}

// A slide and a punch last a single update, but their animations play on while the character runs.
void KzCharacterController::StateSlide(Event event) {
  if (event == Event::eEnter) {
    StartAnim(AnimId::slide, m_animations.m_slide);
    Notify(&Listener::OnSlideStart);
  } else {
    SetState(State::Standard);
    // Standard is already requested at this point, so the wall slide and wall jump rules do
    // nothing in this update, while gravity and movement still apply.
    if (event == Event::eUpdate) RunFreeRules();
  }
}

void KzCharacterController::StatePunch(Event event) {
  if (event == Event::eEnter) {
    StartAnim(AnimId::punch, m_animations.m_punch);
    Notify(&Listener::OnPunchStart);
  } else {
    SetState(State::Standard);
    // Entry is handled above, so whatever is not an update here is the leave, which reports the
    // end of the punch.
    event == Event::eUpdate ? RunFreeRules() : Notify(&Listener::OnPunchEnd);
  }
}

void KzCharacterController::StateHover(Event event) {
  if (event == Event::eEnter) {
    StartAnim(AnimId::hover, m_animations.m_hover);
    Notify(&Listener::OnHoverStart);
  } else if (event == Event::eUpdate) {
    // Gravity is left out on purpose of the state, and no update asks for another one, so hovering
    // lasts until a request comes from outside this handler.
    HandleHorizontalMove();
    HandleAutoRotate();
  } else {
    SetState(State::Standard);
    Notify(&Listener::OnHoverEnd);
  }
}

void KzCharacterController::StateDie(Event event) {
  // Returns before StartAnim, so the update does not restart the death animation.
  if (event == Event::eUpdate) return SetState(State::Dead);
  StartAnim(AnimId::dead, m_animations.m_dead);
}

// Nothing changes while dead, and the controller's step does not even update this state.
void KzCharacterController::StateDead(Event /*event*/) {}

// The order sets priorities. The wall slide comes before the wall jump, and each backs off when a
// state is already requested, so the slide wins if both could start. The wall jump in turn sees a
// push of the jump button before the ordinary jump does.
void KzCharacterController::RunFreeRules() {
  ApplyGravity();
  HandleHorizontalMove();
  HandleWallSlide();
  HandleWallJump();
  HandleJump();
  HandleAttack();
  HandleShift();
  HandleAutoRotate();
}

void KzCharacterController::HandleGlide() {
  if (!m_glide.m_enabled || IsNewStateRequested() || m_onGround) return;
  // The first glide accepts a button that is already held, so holding it through a jump leads into
  // the glide. Later ones need a new press, or a held button would start the next as soon as one
  // ran out.
  const bool wanted = m_glideCount == 0 ? m_glide.m_button.GetButton() : m_glide.m_button.GetButtonDown();
  if (wanted && m_glideCount < m_glide.m_maxCount && m_airTime >= m_glide.m_minAirTimeBeforeGlide) {
    SetState(State::Glide);
  }
}

void KzCharacterController::HandleCrouch() {
  if (IsNewStateRequested() || m_animations.m_crouch.empty()) return;
  // Cleared first, so it stays true only while the character wants to stand up and has no room.
  m_needUncrouch = false;
  if (ducking) {
    // Ducking in the air waits for the landing. A character that is already crouched stays so.
    if (m_onGround) Crouch();
  } else if (IsCrouched()) {
    m_needUncrouch = !CanUncrouch();
    if (!m_needUncrouch) Uncrouch();
  }
}

void KzCharacterController::Crouch() {
  if (!IsCrouched()) SetState(State::Crouch);
}

// Does not look at the room above; the caller has to ask CanUncrouch first.
void KzCharacterController::Uncrouch() {
  if (IsCrouched()) SetState(State::Standard);
}

// The box follows the state, not the request for it, which another may yet replace.
void KzCharacterController::ShrinkBox() {
  Engine::BoxCollider& box = m_motor->GetBoxCollider();
  m_crouchBoxOriginalSize = box.Size().y;
  m_crouchBoxOriginalCenter = box.Offset().y;
  const Vec2 scale(1, m_basic.m_crouchSizePercent);
  // Taken before the box is resized, as it is the fixed point of the scaling. A box of height 2 at
  // offset 1 has its bottom at 0; scaled by 0.5 it gets height 1 and offset 0.5, so the feet stay
  // in place.
  const Vec2 bottom(0, box.Offset().y - box.Size().y / 2);
  box.SetSize(box.Size() * scale);
  box.SetOffset(bottom + (box.Offset() - bottom) * scale);
  m_motor->SetScale(scale);
  m_motor->SetScaleOffset(bottom);
}

// Puts back the saved height and centre instead of dividing by the scale, so a percentage changed
// during the crouch does no harm. The width is kept as it is now.
void KzCharacterController::RestoreBox() {
  Engine::BoxCollider& box = m_motor->GetBoxCollider();
  box.SetSize({box.Size().x, m_crouchBoxOriginalSize});
  box.SetOffset({box.Offset().x, m_crouchBoxOriginalCenter});
  m_motor->SetScale({1, 1});
  m_motor->SetScaleOffset({});
}

// Gives the world area between the present box's top and the standing one's. With a standing box 1
// wide and 2 high at offset 1, crouched to height 1 at offset 0.5, it spans -0.45 to 0.45 across
// and 0.5 + 0.45 = 0.95 to 2 upwards, in local units.
Engine::Rect KzCharacterController::Headroom() const {
  const Engine::BoxCollider& box = m_motor->GetBoxCollider();
  const bool shrunk = GetState() == State::Crouch;
  const float top =
      shrunk ? m_crouchBoxOriginalCenter + m_crouchBoxOriginalSize / 2 : box.Offset().y + box.Size().y / 2;
  const Vec2 half = box.Size() * (HEADROOM_BOX_SHARE / 2);
  const Vec2 from = Object().ToWorld(box.Offset() + Vec2(-half.x, half.y));
  const Vec2 to = Object().ToWorld(Vec2(box.Offset().x + half.x, top));
  // A turned or mirrored object can swap the corners, so they are sorted again.
  return {glm::min(from, to), glm::max(from, to)};
}

// Overlaps that the motor would not be blocked by do not count, and an empty result means there is
// room.
bool KzCharacterController::CanUncrouch() const {
  std::array<Engine::Collider*, KzCharacterMotor::MAX_HITS> buffer;
  return std::ranges::none_of(Engine::Physics().OverlapBox(Headroom(), m_motor->m_rayLayer, buffer),
                              [&](const auto* other) { return m_motor->CanBeBlockedBy(*other); });
}
