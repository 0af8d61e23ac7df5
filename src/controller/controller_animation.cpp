// How the character controller drives its animator.
#include "controller/character_controller.h"
#include "controller/eased_curve.h"

namespace {

// A stride slower than this is standing.
constexpr float MIN_STRIDE_RATE = 0.001f;

}  // namespace

// An empty name stands for no animation and leaves the current one playing, as does a hash of 0 in
// the overload below.
void KzCharacterController::PlayAnim(std::string_view name, float normalisedTime) {
  if (m_anim && !name.empty()) m_anim->Play(name, normalisedTime);
}

void KzCharacterController::PlayAnim(int hash, float normalisedTime) {
  if (m_anim && hash != 0) m_anim->Play(hash, normalisedTime);
}

void KzCharacterController::SetAnimSpeed(float speed) {
  if (m_anim) m_anim->speed = speed;
}

// The id is recorded even when the name is empty, so callers that compare ids do not try again
// every frame.
void KzCharacterController::StartAnim(AnimId id, std::string_view name) {
  m_curAnimId = id;
  PlayAnim(name);
}

// While something else controls the character, that holder plays its own animations, so the
// parameters are left as they were.
void KzCharacterController::HandleAnimation() {
  if (m_isControlled || !m_anim) return;
  m_anim->SetFloat("VerticalSpeed", glm::dot(GetVelocity(), Object().Up()));
  m_anim->SetBool("OnGround", m_onGround);
  m_anim->SetFloat("GroundSpeed", m_groundSpeed);
  m_anim->SetFloat("GroundAngleSigned", m_fGroundAngleSigned);
  m_anim->SetInteger("State", static_cast<int>(GetState()));
}

void KzCharacterController::HandleStandardAnimation() {
  const Animations& names = m_animations;
  const auto keepPlaying = [&](AnimId id, const std::string& name, float speed) {
    if (m_curAnimId != id) StartAnim(id, name);
    SetAnimSpeed(speed);
  };
  // Standing and falling set their speed only as they start, and leave it alone after that.
  const auto startOnce = [&](AnimId id, const std::string& name) {
    if (m_curAnimId == id) return;
    StartAnim(id, name);
    SetAnimSpeed(1);
  };

  // Cleared on every call and set again only when standing; InitAttack() reads it to tell a
  // standing attack from a running one.
  m_isInStand = false;
  // Short drops, with an air time below m_minAirTime, go on to the ground animations, so small
  // bumps do not flash the falling one. A jump animation is left to run until the landing.
  if (!m_onGround && m_animAirTime >= names.m_minAirTime) {
    if (m_curAnimId != AnimId::jump) startOnce(AnimId::inair, names.m_inAir);
    return;
  }

  const std::optional<float> rate = StrideRate();
  const bool backward = names.m_walkAnimFromInput && !m_basic.m_autoRotate && IsMovingBackward();
  if (!rate) {
    m_isInStand = true;
    startOnce(AnimId::stand, names.m_stand);
  } else if (!GetInputRunning()) {
    keepPlaying(backward ? AnimId::walkBackward : AnimId::walk,
                backward ? names.m_walkBackward : names.m_walk, *rate);
  } else if (backward) {
    keepPlaying(AnimId::runBackward, names.m_runBackward, *rate);
  } else if (m_curAnimId == AnimId::slide || m_curAnimId == AnimId::punch) {
    // A slide or punch keeps its own animation while the character runs forward; only its speed
    // follows the stride.
    SetAnimSpeed(*rate);
  } else {
    keepPlaying(AnimId::run, names.m_run, *rate);
  }
}

// How fast the legs go, or nothing when the character stands.
std::optional<float> KzCharacterController::StrideRate() const {
  if (m_animations.m_stopOnFrontWall && IsTouchingFrontWall()) return std::nullopt;
  const float byInput =
      EvaluateEased(m_animations.m_animFromInput, std::abs(m_inputs.m_axisX.GetSmoothValue()));
  // On a slippery or steep surface the speed says little about the legs, so the input sets the
  // rate there too.
  if (m_animations.m_walkAnimFromInput || m_sliding) {
    return byInput >= MIN_STRIDE_RATE ? std::optional(byInput) : std::nullopt;
  }
  // On the ground the speed is measured along the slope. In the air only the horizontal part
  // counts, so a fall does not speed up the legs.
  const float speed =
      m_onGround ? glm::length(m_motor->ComputeVelocityOnGround()) : std::abs(GetVelocity().x);
  const float bySpeed = EvaluateEased(m_animations.m_animFromSpeed, speed);
  // Standing takes both a low speed and a centred stick. With the stick pushed at a standstill,
  // the walk or run already starts at a rate near 0.
  if (bySpeed < MIN_STRIDE_RATE && m_inputs.m_axisX.GetValue() == 0) return std::nullopt;
  return std::abs(bySpeed);
}
