/*
 * Moves enemies to and fro between bounds and carries out their deaths. Patrol::OnUpdate runs the
 * cycle: it waits out the pause, steps the mover, then turns and pauses at a bound. The subclasses
 * place the bounds and set the speeds, since Patrol itself never calls SetSpeeds. They call the
 * base OnWake first, because later turns and pauses draw on the scales and the length saved there.
 * Killing sets `isDead`, which halts the cycle, and a routine then bursts the figure and removes
 * the object or ends the level.
 */
#include "level/enemies/patrol.h"

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "level/enemies/figure.h"
#include "level/hazards/throwers.h"
#include "player/player.h"

namespace Builder {
namespace {

// A follower does not turn for a player who is this close.
constexpr float FACING_TOLERANCE = 100;

}  // namespace

void Patrol::Describe(Engine::Schema<Patrol>& schema) {
  // `directionDelay` is the wait before the first turn towards the player, `_directionDelay` the
  // one after each such turn.
  schema.Field("minX", &Patrol::minX)
      .Field("maxX", &Patrol::maxX)
      .Field("speed", &Patrol::speed)
      .Field("lowPoint", &Patrol::lowPoint)
      .Field("highPoint", &Patrol::highPoint)
      .Field("verticalSpeed", &Patrol::verticalSpeed)
      .Field("pause", &Patrol::pause, Engine::NotNegative())
      .Field("pausePreroll", &Patrol::pausePreroll)
      .Field("facingRight", &Patrol::facingRight)
      .Field("follow", &Patrol::follow)
      .Field("directionDelay", &Patrol::directionDelay)
      .Field("_directionDelay", &Patrol::_directionDelay)
      .Field("dieDelay", &Patrol::dieDelay, Engine::NotNegative())
      .Field("stop", &Patrol::stop)
      .Field("velocity", &Patrol::velocity)
      .Field("yVelocity", &Patrol::yVelocity)
      .Operation("StopMovement", &Patrol::StopMovement)
      .Operation("StartMovement", &Patrol::StartMovement);
}

void Patrol::OnWake() {
  _pause = pause;
  notYetPrepaused = true;
  // With `facingRight`, a waking scale of x 1 leaves `left` at 1 and makes `right` -1.
  // ChangeDirection takes `left` for moving right, so the art then looks as it woke.
  left = right = Object().LocalScale();
  (facingRight ? right : left).x *= -1;
  anim = Get<Engine::Animator>();
}

// Turns offsets into positions, so it must run just once and before the first step: at X 200, -100
// and 300 become 100 and 500. An axis without a positive speed keeps its bounds.
void Patrol::MakeBoundsRelative() {
  if (speed > 0) {
    minX += X();
    maxX += X();
  }
  if (verticalSpeed > 0) {
    lowPoint += Y();
    highPoint += Y();
  }
}

void Patrol::SetSpeeds() {
  velocity = speed;
  yVelocity = -verticalSpeed;
}

void Patrol::OnUpdate() {
  if (isDead || stop) return;
  // Both timers stand still while it is stopped, but the turn delay goes on running during a
  // pause.
  pause -= DeltaTime();
  directionDelay -= DeltaTime();
  if (pause > 0) return;

  Unpause();
  Advance(Engine::Vec2(velocity, yVelocity) * DeltaTime());
  if (notYetPrepaused && pausePreroll != 0 && anim && DistanceUntilPause() < pausePreroll)
    anim->SetBool("Pause", true);
  // The sign of the velocity counts too, or a step past the end would turn it again in the next
  // frame. With maxX 500 it turns at 503; at 501 it is still outside, but it now moves left and
  // only minX is tested.
  if ((velocity < 0 && X() < minX) || (velocity > 0 && X() > maxX)) ChangeDirection(true);
  if (follow) ChasePlayer();
  if ((yVelocity < 0 && Y() < lowPoint) || (yVelocity > 0 && Y() > highPoint)) {
    ChangeVerticalDirection();
    Pause();
  }
}

void Patrol::ChangeDirection(bool thenPause) {
  // Without sideways motion there is no turn, and no pause either.
  if (velocity == 0) return;
  velocity = -velocity;
  if (changeOrientation) Object().SetLocalScale(velocity > 0 ? left : right);
  if (thenPause) Pause();
}

void Patrol::ChangeVerticalDirection() {
  yVelocity = -yVelocity;
  if (anim) anim->SetInteger("Direction", yVelocity < 0 ? -1 : 1);
}

void Patrol::Pause() {
  pause = _pause;
  // With a preroll, OnUpdate raises the flag by the sideways distance left; without one it is
  // raised here.
  if (pausePreroll != 0) {
    notYetPrepaused = true;
  } else {
    SetAnimatorBool(anim, "Pause", true);
  }
}

void Patrol::Unpause() { SetAnimatorBool(anim, "Pause", false); }

void Patrol::ChasePlayer() {
  if (directionDelay > 0 || !NotFacingPlayer()) return;
  ChangeDirection(true);
  directionDelay = _directionDelay;
}

bool Patrol::NotFacingPlayer() {
  const auto player = Vantor::Game().simplePlayer;
  if (!player) return false;
  const float toPlayer = player->Position().x - Position().x;
  // Opposite signs mean its back is to him: 300 to the left at a velocity of 200 gives -60000. At
  // a standstill the product is 0 and it does not turn.
  return std::abs(toPlayer) > FACING_TOLERANCE && toPlayer * velocity < 0;
}

Engine::Routine Patrol::Burst() {
  // EnemyPatrol2D falls by this same field, so its fall on death begins from rest.
  velocity = 0;
  co_await Engine::Seconds(dieDelay);
  BurstFigure(Object());
}

void Movement::Describe(Engine::Schema<Movement>& schema) {
  schema.Inherit<Patrol>()
      .Field("changeOrientation", &Movement::changeOrientation)
      .Operation("Kill", &Movement::Kill);
}

void Movement::OnWake() {
  Patrol::OnWake();
  if (const auto parent = Object().Parent()) horizontalOnly = parent->Find("horizontal");
}

void Movement::Ready() {
  // Keeps OnStart from shifting the bounds a second time when this was called earlier.
  readied = true;
  MakeBoundsRelative();
  SetSpeeds();
}

// One that starts stopped never sets off, even when it is started later.
void Movement::OnStart() {
  if (!stop && !readied) Ready();
}

void Movement::OnUpdate() {
  if (isDead || stop) xPos = 0;
  Patrol::OnUpdate();
}

void Movement::Advance(Engine::Vec2 step) {
  xPos = step.x;
  Patrol::Advance(step);
  // A step of (3, -2) moves the sibling by (3, 0).
  if (horizontalOnly) horizontalOnly->SetPosition(horizontalOnly->Position2D() + Engine::Vec2(xPos, 0));
}

void Movement::Kill() {
  isDead = true;
  Run(Perish());
}

Engine::Routine Movement::Perish() {
  co_await Burst();
  Object().Destroy();
}

}  // namespace Builder

namespace Vantor {
namespace {

// The gravity that `fallSpeed` multiplies, in the units that make a fall of about 981 a second squared.
constexpr float DEFAULT_GRAVITY = -9.81f;

// Of a pair of absolute bounds, the first that is left at 0 is where the patrol starts.
void FillEmptyBound(float& upper, float& lower, float start) {
  if (upper == 0) {
    upper = start;
  } else if (lower == 0) {
    lower = start;
  }
}

}  // namespace

void EnemyPatrol2D::Describe(Engine::Schema<EnemyPatrol2D>& schema) {
  schema.Inherit<Patrol>()
      .Field("relative", &EnemyPatrol2D::relative)
      .Field("startBackwards", &EnemyPatrol2D::startBackwards)
      .Field("parented", &EnemyPatrol2D::parented)
      .Field("fallOnDeath", &EnemyPatrol2D::fallOnDeath)
      .Field("stunTime", &EnemyPatrol2D::stunTime, Engine::NotNegative())
      .Field("levelEndPanel", &EnemyPatrol2D::levelEndPanel)
      .Operation("Kill", &EnemyPatrol2D::Kill);
}

Engine::SceneObject& EnemyPatrol2D::Mover() {
  return parented && Object().Parent() ? *Object().Parent() : Object();
}

void EnemyPatrol2D::OnWake() {
  Patrol::OnWake();
  // Relative bounds may well be 0. Among absolute ones, minX 0 and maxX 800 with a start at 200
  // give a patrol from 200 to 800.
  if (relative) return;
  FillEmptyBound(highPoint, lowPoint, Position().y);
  FillEmptyBound(maxX, minX, Position().x);
}

void EnemyPatrol2D::OnStart() {
  trow = Get<Throw>();
  if (relative) MakeBoundsRelative();
  // StartMovement only clears `stop`, so one that starts stopped gets its speeds from a separate
  // call to SetSpeeds.
  if (!stop) SetSpeeds();
}

void EnemyPatrol2D::SetSpeeds() {
  Patrol::SetSpeeds();
  if (!startBackwards) return;
  // Only the sideways speed is reversed; vertical motion still begins downwards.
  velocity = -speed;
  // The scale it woke with, turned about.
  Engine::Vec2 backwards = facingRight ? left : right;
  backwards.x = -backwards.x;
  Object().SetLocalScale(backwards);
}

void EnemyPatrol2D::OnUpdate() {
  if (fallOnDeath && (isDead || stop)) {
    // The sideways speed doubles as the speed of the fall.
    Mover().Move({0, velocity * DeltaTime()});
    // At the default this adds -981 a second. From rest, with frames of 0.1 seconds, the first
    // moves it by 0 and the second by -9.81.
    velocity += DEFAULT_GRAVITY * fallSpeed * DeltaTime();
  }
  Patrol::OnUpdate();
}

void EnemyPatrol2D::Kill() {
  isDead = true;
  // The object outlives this call by `dieDelay` and `stunTime`, so its thrower is disabled at
  // once.
  if (trow) trow->disabled = true;
  Run(Perish());
}

Engine::Routine EnemyPatrol2D::Perish() {
  co_await Burst();
  co_await Engine::Seconds(stunTime);
  if (levelEndPanel) {
    Game().EndLevel(true);
  } else {
    Object().Destroy();
  }
}

}  // namespace Vantor
