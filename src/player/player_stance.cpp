// Keeps the runner's body, his hit box and his picture in step with his state.

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "player/player.h"

namespace Vantor {
namespace {

// Keeps the floor and the walls that he only touches out of the headroom test.
constexpr float HEADROOM_INSET = 2;

}  // namespace

// A slide that ends under a low ceiling keeps him down until there is room to stand.
void Player::FitStance() {
  // The controller's own crouch has the body for as long as it lasts.
  if (IsCrouched()) return;

  const bool low = IsSliding() || (lyingLow && !HasHeadroom());
  if (!low && !lyingLow) return;
  lyingLow = low;

  const float height = low ? controller->m_basic.m_crouchSizePercent : 1;
  const float soles = bodyOffset.y - bodySize.y / 2;
  KzCharacterMotor& motor = controller->GetMotor();
  motor.GetBoxCollider().SetSize({bodySize.x, bodySize.y * height});
  motor.GetBoxCollider().SetOffset({bodyOffset.x, soles + bodySize.y * height / 2});
  motor.SetScale({1, height});
  motor.SetScaleOffset({0, soles});
  FitHitBox(low);
}

bool Player::HasHeadroom() const {
  const KzCharacterMotor& motor = controller->GetMotor();
  Engine::Rect room = Engine::Rect::Around(Object().ToWorld(bodyOffset), bodySize - 2 * HEADROOM_INSET);
  room.min.y = room.Centre().y;

  std::array<Engine::Collider*, 16> found;
  return std::ranges::none_of(Engine::Physics().OverlapBox(room, motor.m_rayLayer, found), [&](auto* other) {
    return motor.CanBeBlockedBy(*other) && !motor.IsOneWayGround(*other);
  });
}

void Player::FitHitBox(bool low) {
  standingBox->SetSize(low ? duckingHeight : standingHeight);
  standingBox->SetOffset(low ? duckingOffset : standingOffset);
}

void Player::Animate() {
  anim->SetBool("Low", lyingLow);
  anim->SetBool("AirJump", jumpedInAir);
  // Against his run speed at wake, which lies halfway between the tilt's bounds.
  anim->SetFloat("Pace", std::sqrt(controller->m_basic.m_runSpeed * 2 / (minSpeed + maxSpeed)));
  if (effects) effects->SetBool("OnGround", OnGround());
}

void Player::PlayEffect(std::string_view name) {
  if (effects) effects->Play(name, 0.0f);
}

}  // namespace Vantor
