// Keeps the runner's hit box and his picture in step with his state.

#include "engine/animation/animator.h"
#include "player/player.h"

namespace Vantor {

void Player::FitHitBox(bool low) {
  standingBox->SetSize(low ? duckingHeight : standingHeight);
  standingBox->SetOffset(low ? duckingOffset : standingOffset);
}

void Player::Animate() {
  anim->SetBool("Low", IsSliding());
  anim->SetBool("AirJump", jumpedInAir);
  // Against his run speed at wake, which lies halfway between the tilt's bounds.
  anim->SetFloat("Pace", std::sqrt(controller->m_basic.m_runSpeed * 2 / (minSpeed + maxSpeed)));
  if (effects) effects->SetBool("OnGround", OnGround());
}

void Player::PlayEffect(std::string_view name) {
  if (effects) effects->Play(name, 0.0f);
}

}  // namespace Vantor
