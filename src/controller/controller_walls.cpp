// The character controller's wall slide and wall jump.
#include "controller/character_controller.h"

using Listener = KzCharacterEventListener;
using Permission = KzMaterial::BoolValue;

namespace {

// A surface whose normal rises less than this is a wall.
constexpr float WALL_NORMAL_Y = 0.1f;

// What some of the front rays have found.
struct Wall {
  // A wall that is not touched is refused whatever the settings say. Otherwise a material's True
  // or False beats the setting, so a True allows the move even where byDefault is false.
  bool Allows(bool byDefault) const {
    return touched && (permission == Permission::Default ? byDefault : permission == Permission::True);
  }

  bool touched = false;  // By all of them.
  Permission permission = Permission::Default;
  // Empty means that no material overrides the friction, which differs from an override of 0.
  std::optional<float> friction;
};

// The member pointer picks which of a material's permissions to read, so the slide and the jump
// share this search. An empty index list selects every ray; a list that matches no ray leaves the
// wall untouched.
Wall FeelWall(const KzCharacterMotor::Rays& rays, const std::vector<int>& indexes,
              Permission KzMaterial::*rule) {
  Wall wall;
  for (int i = 0; i < std::ssize(rays); ++i) {
    if (!indexes.empty() && std::ranges::count(indexes, i) == 0) continue;
    // One selected ray without a hit spoils the whole result, including what earlier rays found.
    if (!rays[i].m_hitInfo.m_collider) return {};
    wall.touched = true;

    const KzMaterial* material = rays[i].m_hitInfo.m_material.Get();
    if (!material) continue;
    // A True is kept once found, so rays giving False, True, False end as True in whatever order
    // they come.
    if (wall.permission != Permission::True && material->*rule != Permission::Default)
      wall.permission = material->*rule;
    if (material->m_wallFriction.m_override) {
      // The highest override wins, and a negative one counts as 0.
      wall.friction = std::max(wall.friction.value_or(0), material->m_wallFriction.m_value);
    }
  }
  return wall;
}

}  // namespace

// Unlike FeelWall, one ray is enough, but the hit must be close and steep. An 80 degree slope has
// a normal rising about 0.17 and is no wall; an overhang, whose normal points down, is one.
bool KzCharacterController::IsTouchingFrontWall() const {
  return std::ranges::any_of(m_motor->m_RaysFront, [](const auto& ray) {
    const auto& hit = ray.m_hitInfo;
    return hit.m_collider && hit.m_penetration < KzCharacterMotor::CONTACT_GAP &&
           hit.m_normal.y < WALL_NORMAL_Y;
  });
}

void KzCharacterController::HandleWallJump() {
  if (!m_jump.m_button.IsSpecified() || !HasPushedJump() || IsCrouched() || m_onGround ||
      IsNewStateRequested())
    return;
  const Wall wall = FeelWall(m_motor->m_RaysFront, m_wallJump.m_rayIndexes, &KzMaterial::m_wallJump);
  // If this is refused, no state is requested and the push is left to the jump rule that follows.
  if (wall.Allows(m_wallJump.m_enabled) && MayJumpAgain()) SetState(State::WallJump);
}

void KzCharacterController::StateWallJump(Event event) {
  if (event == Event::eEnter) {
    PlayAnim(m_animations.m_wallJump);
    m_airJumpCount = m_glideCount = m_airShiftCount = 0;
    m_lastJumpTime = Now();
    // With no heights and the extra jump stopped, holding the button does not stretch the launch.
    m_jumpMinHeight = m_jumpMaxHeight = 0;
    m_stopExtraJump = true;
    m_animAirTime = m_animations.m_minAirTime;
    // Saved here and put back on leave. The leave has to run before WallJumpInAir enters, or that
    // state would save the false set here.
    m_wallJumpAutoRotate = std::exchange(m_basic.m_autoRotate, false);
    Notify(&Listener::OnWallJumpStart);
  } else if (event == Event::eUpdate) {
    // Holds the character still on the wall until the launch below sets the real velocity.
    m_motor->m_velocity = {};
    if (StateTime() < m_wallJump.m_timeBeforeJump) return;
    const float away = -m_motor->Facing();
    // Pushing away from the wall adds the booster. Facing 1 gives away = -1; with the axis at -1
    // the product is 1, so the defaults launch at (10 + 5) * -1 = -15 across and 8 up. Without the
    // push it is -10 across.
    const float boost = m_inputs.m_axisX.GetValue() * away > 0 ? m_wallJump.m_horizontalBooster : 0;
    m_motor->m_velocity = {(m_wallJump.m_jumpPower.x + boost) * away, m_wallJump.m_jumpPower.y};
    SetState(State::WallJumpInAir);
  } else {
    m_basic.m_autoRotate = m_wallJumpAutoRotate;
    Notify(&Listener::OnWallJumpEnd);
  }
}

void KzCharacterController::StateWallJumpInAir(Event event) {
  if (event == Event::eEnter) {
    // A negative time marks the flip as done, so it is skipped and does not hold up the exit.
    m_wallJumpFlipDone = m_wallJump.m_timeBeforeFlip < 0;
    m_wallJumpAutoRotate = std::exchange(m_basic.m_autoRotate, false);
  } else if (event == Event::eUpdate) {
    if (m_onGround) return SetState(State::Standard);
    if (!m_wallJumpFlipDone && StateTime() >= m_wallJump.m_timeBeforeFlip) {
      m_motor->Flip();
      m_wallJumpFlipDone = true;
    }
    // With the defaults the flip comes at 0.1 and the exit at 0.3. If auto-rotation was off to
    // begin with, there is nothing to wait for after the flip.
    if (m_wallJumpFlipDone && (!m_wallJumpAutoRotate || StateTime() >= m_wallJump.m_disableAutoRotateTime)) {
      // Restored before HandleAutoRotate below, which then works in this same update. The leave
      // repeats it for exits such as landing.
      m_basic.m_autoRotate = m_wallJumpAutoRotate;
      SetState(State::Standard);
    }
    ApplyGravity();
    HandleHorizontalMove();
    HandleAutoRotate();
  } else {
    m_basic.m_autoRotate = m_wallJumpAutoRotate;
  }
}

void KzCharacterController::HandleWallSlide() {
  // Only the yes or no matters here; the state works out the friction anew.
  float friction = 0;
  if (!IsNewStateRequested() && ShouldWallSlide(friction)) SetState(State::WallSlide);
}

// Before the character sticks this decides whether a slide may start, afterwards whether it may go
// on. While stuck it also advances the push timer, so call it once per update.
bool KzCharacterController::ShouldWallSlide(float& wallFriction) {
  const SettingsWallSlide& rules = m_wallSlide;
  if (m_onGround || IsCrouched()) return false;
  if (!m_bWallSlideStick &&
      (GetVelocity().y > -rules.m_minSpeed || (rules.m_mustMoveForwardToStick && !IsMovingForward()))) {
    return false;
  }

  const Wall wall = FeelWall(m_motor->m_RaysFront, rules.m_rayIndexes, &KzMaterial::m_wallSlide);
  wallFriction = wall.friction.value_or(rules.m_friction);
  if (!wall.Allows(rules.m_enabled)) return false;
  if (!m_bWallSlideStick) return true;

  // If backward movement is required, only that counts as pushing off; otherwise letting go of
  // forward does, if forward was required. With neither rule, the player cannot push off this way.
  const bool pushingOff = rules.m_mustMoveBackwardToUnstick
                              ? IsMovingBackward()
                              : rules.m_mustMoveForwardToStick && !IsMovingForward();
  // Any update without a push starts the count again, so the default 0.5 must be one unbroken
  // push.
  m_wallSlideExitPushTime = pushingOff ? m_wallSlideExitPushTime + DeltaTime() : 0;
  return !pushingOff || m_wallSlideExitPushTime < rules.m_exitPushTime;
}

void KzCharacterController::StateWallSlide(Event event) {
  if (event != Event::eUpdate) {
    m_bWallSlideStick = false;
    m_wallSlideExitPushTime = 0;
    if (event == Event::eLeave) Notify(&Listener::OnWallSlideEnd);
    return;
  }

  float friction = 0;
  if (!ShouldWallSlide(friction)) {
    SetState(State::Standard);
  } else if (StateTime() >= m_wallSlide.m_minTime) {
    // The exchange makes the animation and the start event happen once, on the first update past
    // the minimum time.
    if (!std::exchange(m_bWallSlideStick, true)) {
      PlayAnim(m_animations.m_wallSlide);
      Notify(&Listener::OnWallSlideStart);
    }
    m_motor->m_velocity.y = ApplyDamping(m_motor->m_velocity.y, friction);
  }
  ApplyGravity();
  // Before sticking the character still moves and turns freely; afterwards both stop, which keeps
  // it against the wall.
  if (!m_bWallSlideStick) HandleHorizontalMove();
  HandleWallJump();
  if (!m_bWallSlideStick) HandleAutoRotate();
}
