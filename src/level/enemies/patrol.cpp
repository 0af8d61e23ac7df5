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
  anim = Get<Engine::Animator>();
  pauseLeft = pause;
  rightwardScale = Object().LocalScale();
  if (!facingRight) rightwardScale.x = -rightwardScale.x;
}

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
  pauseLeft -= DeltaTime();
  directionDelay -= DeltaTime();
  if (pauseLeft > 0) return;

  Unpause();
  Advance(Engine::Vec2(velocity, yVelocity) * DeltaTime());
  if (pausePreroll != 0 && DistanceUntilPause() < pausePreroll) SetAnimatorBool(anim, "Pause", true);
  if ((velocity < 0 && X() < minX) || (velocity > 0 && X() > maxX)) ChangeDirection(true);
  if (follow) ChasePlayer();
  if ((yVelocity < 0 && Y() < lowPoint) || (yVelocity > 0 && Y() > highPoint)) {
    ChangeVerticalDirection();
    Pause();
  }
}

void Patrol::ChangeDirection(bool thenPause) {
  if (velocity == 0) return;
  velocity = -velocity;
  if (changeOrientation) Object().SetLocalScale(rightwardScale * Engine::Vec2(Engine::Sign(velocity), 1));
  if (thenPause) Pause();
}

void Patrol::ChangeVerticalDirection() {
  yVelocity = -yVelocity;
  SetAnimatorNumber(anim, "Direction", Engine::Sign(yVelocity));
}

void Patrol::Pause() {
  pauseLeft = pause;
  if (pausePreroll == 0) SetAnimatorBool(anim, "Pause", true);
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
  const float toPlayer = player->Position().x - X();
  return std::abs(toPlayer) > FACING_TOLERANCE && toPlayer * velocity < 0;
}

Engine::Routine Patrol::Burst() {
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
  readied = true;
  MakeBoundsRelative();
  SetSpeeds();
}

// One that starts stopped never sets off, even when it is started later.
void Movement::OnStart() {
  if (!stop && !readied) Ready();
}

void Movement::Advance(Engine::Vec2 step) {
  Patrol::Advance(step);
  if (horizontalOnly) horizontalOnly->Move({step.x, 0});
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

constexpr float FALL_ACCELERATION = 981;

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
  if (relative) return;
  FillEmptyBound(highPoint, lowPoint, Y());
  FillEmptyBound(maxX, minX, X());
}

void EnemyPatrol2D::OnStart() {
  if (relative) MakeBoundsRelative();
  if (!stop && !isDead) SetSpeeds();
}

void EnemyPatrol2D::SetSpeeds() {
  Patrol::SetSpeeds();
  if (!startBackwards) return;
  velocity = -speed;
  Object().FlipX();
}

void EnemyPatrol2D::OnUpdate() {
  if (fallOnDeath && (isDead || stop)) {
    // The sideways speed doubles as the speed of the fall.
    Mover().Move({0, velocity * DeltaTime()});
    velocity -= FALL_ACCELERATION * DeltaTime();
  }
  Patrol::OnUpdate();
}

void EnemyPatrol2D::Kill() {
  isDead = true;
  if (const auto thrower = Get<Throw>()) thrower->disabled = true;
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
