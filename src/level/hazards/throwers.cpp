/*
 * Runs two throwers, which put their templates into the scene through Launch. `Throw` halts the
 * patrol, starts an animation and a delayed release, and relies on a call of DoneThrow to go on
 * with the burst or resume the patrol. `GhettoBlastr` repeats a delay and a pose by itself or, if
 * `triggerable`, leaves the call of its Throw to others and only holds the cassette in place.
 */
#include "level/hazards/throwers.h"

#include "engine/animation/animator.h"
#include "level/enemies/figure.h"
#include "level/enemies/jump_on_head.h"
#include "level/enemies/killable.h"
#include "level/enemies/patrol.h"
#include "level/hazards/projectiles.h"

namespace Vantor {
namespace {

constexpr float HAND_REACH = 50, HAND_HEIGHT = 25;

Engine::SceneObject& Launch(const Engine::Template& source, Engine::Vec3 position, bool left) {
  Engine::SceneObject& thrown = Engine::Scenes().Instantiate(source, position);
  // Only a Vantor `Projectile` is told which way to fly; a template without one starts as it is.
  if (const auto flight = thrown.Get<Projectile>()) flight->facingLeft = left;
  return thrown;
}

}  // namespace

void Throw::Describe(Engine::Schema<Throw>& schema) {
  schema.Field("prefab", &Throw::prefab)
      .Field("frequency", &Throw::frequency)
      .Field("increment", &Throw::increment)
      .Field("delay", &Throw::delay)
      .Field("offset", &Throw::offset)
      .Field("invulnerable", &Throw::invulnerable)
      .Field("disabled", &Throw::disabled)
      .Rule("needs a `prefab`", [](const Throw& thrower) { return static_cast<bool>(thrower.prefab); })
      .Operation("DoneThrow", &Throw::DoneThrow);
}

void Throw::OnStart() {
  anim = Get<Engine::Animator>();
  enemy = Get<EnemyPatrol2D>();
  jumpOnHead = Get<JumpOnHead>();
  _frequency = frequency;
  _increment = increment;
}

void Throw::OnUpdate() {
  // The countdown also runs out of view and while disabled, so an overdue throw starts in the
  // first frame that allows it.
  if (frequency <= 0 && InView() && !disabled) {
    if (jumpOnHead) jumpOnHead->invulnerable = invulnerable;
    Builder::SetAnimatorBool(anim, "Throwing", true);
    if (enemy) enemy->stop = true;
    frequency = _frequency;
    Run(Release());
  } else {
    Builder::SetAnimatorBool(anim, "Throwing", false);
    frequency -= DeltaTime();
  }
}

Engine::Routine Throw::Release() {
  co_await Engine::Seconds(delay);
  // Facing and place are read after the delay. `offset` is meant for facing left: (30, 10) becomes
  // (-30, 10) when it faces right.
  const bool left = Object().LocalScale().x > 0;
  Launch(prefab, {Position2D() + Engine::Vec2(left ? offset.x : -offset.x, offset.y), 0}, left);
}

void Throw::DoneThrow() {
  // With an `increment` of 2 the burst is three throws: two calls zero the countdown for another,
  // and the third ends the halt and refills the count.
  if (increment > 0) {
    frequency = 0;
    if (anim) anim->SetTrigger("ThrowAgain");
    --increment;
    return;
  }
  if (jumpOnHead) jumpOnHead->invulnerable = false;
  if (enemy) enemy->stop = false;
  Builder::SetAnimatorBool(anim, "Pause", false);
  increment = _increment;
}

void GhettoBlastr::Describe(Engine::Schema<GhettoBlastr>& schema) {
  schema.Inherit<Enemy>()
      .Field("prefab", &GhettoBlastr::prefab)
      .Field("throwDelay", &GhettoBlastr::throwDelay, Engine::NotNegative())
      .Field("unThrowDelay", &GhettoBlastr::unThrowDelay, Engine::NotNegative())
      .Field("_unThrowDelay", &GhettoBlastr::_unThrowDelay, Engine::NotNegative())
      .Field("facingLeft", &GhettoBlastr::facingLeft)
      .Field("vOffset", &GhettoBlastr::vOffset)
      .Field("triggerable", &GhettoBlastr::triggerable)
      .Field("triggered", &GhettoBlastr::triggered)
      .Operation("Throw", &GhettoBlastr::Throw);
}

void GhettoBlastr::OnStart() {
  Enemy::OnStart();
  _throwDelay = throwDelay;
  animator = Get<Engine::Animator>();
  cassettePosition = Position();
  if (vOffset == 0) {
    cassettePosition += Engine::Vec3(facingLeft ? -HAND_REACH : HAND_REACH, HAND_HEIGHT, 0);
  } else {
    if (const auto parent = Object().Parent()) cassettePosition.x = parent->Position().x;
    cassettePosition.y += vOffset;
  }
}

void GhettoBlastr::OnUpdate() {
  if (triggerable) {
    if (!triggered) {
      // Kept full until the trigger, so that the hold then lasts its whole length.
      throwDelay = _throwDelay;
    } else if (throwDelay > 0) {
      throwDelay -= DeltaTime();
      if (cassette) cassette->SetPosition(cassettePosition);
    }
    return;
  }
  throwDelay -= DeltaTime();
  if (throwDelay > 0) return;
  // Once a cycle has refilled them, the two are equal only in the pose's first frame. With the
  // defaults, 7 and 0.8, a throw comes about every 7.8 seconds.
  if (unThrowDelay == _unThrowDelay) Builder::SetAnimatorBool(animator, "Throwing", true);
  unThrowDelay -= DeltaTime();
  if (unThrowDelay > 0) return;
  PlayIfInView("Throw");
  Builder::SetAnimatorBool(animator, "Throwing", false);
  throwDelay = _throwDelay;
  unThrowDelay = _unThrowDelay;
  Throw();
}

void GhettoBlastr::Throw() {
  const auto badGuy = Get<Builder::Killable>();
  if ((triggerable && !triggered) || !badGuy || badGuy->dieing) return;
  // A `prefab` starts from where the thrower is now, a cassette from the place worked out in
  // OnStart.
  if (prefab) cassettePosition = Position() + Engine::Vec3(0, vOffset, 0);
  cassette = &Launch(prefab ? prefab : "Cassette", cassettePosition, facingLeft);
}

}  // namespace Vantor
