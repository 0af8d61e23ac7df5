/*
 * Runs a flier that turns to the player and swoops at him, and a separate component that spits
 * fire on the side where he is. Both take the player from the game in OnStart and do nothing in
 * frames when he is missing. Kill stops the flier's updates through `isDead` and starts Perish,
 * which bursts the art and then removes the object.
 */
#include "level/enemies/flying_enemy.h"

#include <array>

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "level/enemies/figure.h"

namespace Vantor {

void FlyingEnemy::Describe(Engine::Schema<FlyingEnemy>& schema) {
  schema.Field("speed", &FlyingEnemy::speed, Engine::NotNegative())
      .Field("detectionRange", &FlyingEnemy::detectionRange, Engine::NotNegative())
      .Field("playerLayer", &FlyingEnemy::playerLayer)
      .Field("dieDelay", &FlyingEnemy::dieDelay, Engine::NotNegative())
      .Field("stunTime", &FlyingEnemy::stunTime, Engine::NotNegative());
}

void FlyingEnemy::OnStart() {
  player = Game().player;
  animator = Get<Engine::Animator>();
}

void FlyingEnemy::OnUpdate() {
  if (isDead || !player) return;
  if (ChangeDirection() && InView()) Object().FlipX();

  const bool inRange = InRange();
  Builder::SetAnimatorBool(animator, "Attack", inRange);
  Builder::SetAnimatorBool(animator, "Backoff", !inRange);
  if (!inRange) return;
  const Engine::Vec3 target(player->Position2D(), Position().z);
  Object().SetPosition(Engine::MoveTowards(Position(), target, speed * DeltaTime()));
}

bool FlyingEnemy::ChangeDirection() const {
  // With the flier at x 5, the player at 8 and a scale of 1, 3 * 1 > 0 asks for a turn. Level with
  // him the product is 0, and it keeps its facing.
  return player && (player->Position().x - Position().x) * Object().LocalScale().x > 0;
}

bool FlyingEnemy::InRange() const {
  std::array<Engine::Collider*, 1> found;
  // One slot is enough, as it matters only whether anything was found.
  return !Engine::Physics().OverlapCircle(Position2D(), detectionRange, playerLayer, found).empty();
}

// It falls still, but goes on spitting until it is gone.
void FlyingEnemy::Kill() {
  isDead = true;
  Run(Perish());
}

Engine::Routine FlyingEnemy::Perish() {
  co_await Engine::Seconds(dieDelay);
  Builder::BurstFigure(Object());
  // The hidden object lasts `stunTime` longer, which leaves the particles time to play.
  Object().Destroy(stunTime);
}

void SpitFire::Describe(Engine::Schema<SpitFire>& schema) {
  schema.Field("fire", &SpitFire::fire)
      .Field("interval", &SpitFire::interval, Engine::Positive())
      .Field("offset", &SpitFire::offset)
      .Rule("needs a `fire` to spit",
            [](const SpitFire& spitter) { return static_cast<bool>(spitter.fire); });
}

void SpitFire::OnStart() {
  player = Game().player;
  _interval = interval;
}

void SpitFire::OnUpdate() {
  if (!player || !InView()) return;
  if (interval > 0) {
    interval -= DeltaTime();
    // The frame that brings the count to 0 or below does not spit; the next one in view does.
    return;
  }
  interval = _interval;
  const float mouth = player->Position().x > Position().x ? -offset.x : offset.x;
  Engine::Scenes().Instantiate(fire, Position2D() + Engine::Vec2(mouth, 0), &Object());
}

}  // namespace Vantor
