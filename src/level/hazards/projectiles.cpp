/*
 * Moves four kinds of shot, two of which can aim at the player. The helpers before the classes
 * turn a compass direction into a vector, count a delay down and destroy a shot that is too old.
 * Three of the shots go through delay, aim if they have one, age and move in each update. The
 * Vantor `Projectile` goes by distance and view instead, and can be parked and armed again.
 */
#include "level/hazards/projectiles.h"

#include <array>
#include <optional>
#include <utility>

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/content/library.h"
#include "engine/physics/collider.h"
#include "level/enemies/figure.h"

namespace {

using Engine::Vec2;
using Compass = Builder::Projectile::Directions;

Vec2 Heading(Compass direction) {
  // The order follows the enum. LR and UD, the last two of the eleven, have no entry and stay
  // zero, so an unresolved request moves nothing.
  const std::array<Vec2, 11> headings{
      {{}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}}};
  return headings[static_cast<size_t>(direction)];
}

Compass TurnTo(Engine::SceneObject& shot, Compass direction) {
  // The art points left, so the heading is negated: W, (-1, 0), becomes (1, 0) and needs no turn.
  shot.Rotate(Engine::AngleOf(-Heading(direction)));
  return direction;
}

Vec2 ToPlayer(const Engine::SceneObject& shot) {
  const auto& player = Vantor::Game().player;
  return player ? player->Position2D() - shot.Position2D() : Vec2();
}

// Nothing while the player is straight above or below.
std::optional<Compass> AimSideways(Vec2 toPlayer, Vec2 fudge) {
  // With a fudge of (-20, -20), a player at (-100, 10) gives W, one at (-100, 50) gives NW, and
  // one at (15, 50) gives nothing, since 15 is within the band.
  const bool left = toPlayer.x < fudge.x;
  if (!left && toPlayer.x <= -fudge.x) return std::nullopt;
  if (toPlayer.y < fudge.y) return left ? Compass::SW : Compass::SE;
  if (toPlayer.y > -fudge.y) return left ? Compass::NW : Compass::NE;
  return left ? Compass::W : Compass::E;
}

// Counts a delay down, and tells whether it is still running.
bool Holding(float& delay) {
  // Only a delay below 0 is over, so one of 0 still holds for a frame.
  if (delay < 0) return false;
  delay -= Engine::Time().Delta();
  return true;
}

void Age(Engine::SceneObject& shot, float& ttl) {
  ttl -= Engine::Time().Delta();
  if (ttl <= 0) shot.Destroy();
}

void SetPresent(const Engine::SceneObject& shot, bool present) {
  Builder::ShowFigure(shot, present);
  if (const auto collider = shot.Get<Engine::Collider>()) collider->SetEnabled(present);
}

}  // namespace

namespace Builder {

void Projectile::Describe(Engine::Schema<Projectile>& schema) {
  schema.Field("soundFx", &Projectile::soundFx)
      .Field("direction", &Projectile::direction)
      .Field("initialRotation", &Projectile::initialRotation)
      .Field("rotateY", &Projectile::rotateY)
      .Field("delay", &Projectile::delay)
      .Field("speed", &Projectile::speed)
      .Field("ttl", &Projectile::ttl)
      .Field("fudgeFactor", &Projectile::fudgeFactor)
      .Operation("Ready", &Projectile::Ready);
}

void Projectile::Ready() {
  Object().Rotate(initialRotation);
  SetNotWaiting();
}

void Projectile::Show() {
  // OnUpdate comes here in every frame of the flight, but the sound must play only once.
  if (std::exchange(showing, true)) return;
  SetPresent(Object(), true);
  Engine::Audio().Play(soundFx);
}

void Projectile::Hide() { SetPresent(Object(), false); }

void Projectile::OnUpdate() {
  if (Waiting()) return;
  if (Holding(delay)) return Hide();
  Show();
  // Storing the answer makes the aim a single one: a compass direction comes back unchanged in
  // later frames, while NotSet is tried again.
  direction = PlayerDirection(direction);
  Age(Object(), ttl);
  Object().SetPosition(Position2D() + Heading(direction) * speed * DeltaTime());
}

// LR keeps just the side of the aim, so SW becomes W, and leaves the art unturned. With the player
// in the band above or below, LR and NotSet both fall back to the vertical.
Projectile::Directions Projectile::PlayerDirection(Directions request) {
  if (request == Directions::UD) return ReturnYDirection();
  if (request != Directions::NotSet && request != Directions::LR) return request;

  const auto aim = AimSideways(ToPlayer(Object()), fudgeFactor);
  if (!aim) return ReturnYDirection();
  if (request == Directions::LR) return Heading(*aim).x < 0 ? Directions::W : Directions::E;
  return TurnTo(Object(), *aim);
}

Projectile::Directions Projectile::ReturnYDirection() {
  const float rise = ToPlayer(Object()).y;
  if (rise == 0) return Directions::NotSet;
  const Directions aim = rise < 0 ? Directions::S : Directions::N;
  return rotateY ? TurnTo(Object(), aim) : aim;
}

}  // namespace Builder

namespace Vantor {

void Fire::Describe(Engine::Schema<Fire>& schema) {
  schema.Field("delay", &Fire::delay)
      .Field("speed", &Fire::speed)
      .Field("ttl", &Fire::ttl)
      .Field("fudgeFactor", &Fire::fudgeFactor);
}

void Fire::OnUpdate() {
  if (Holding(delay)) return;
  // Aimed after the delay, so at where the player is by then. The answer is never NotSet, as a
  // level player counts as above, so this happens once.
  if (direction == Directions::NotSet) direction = PlayerDirection();
  Age(Object(), ttl);
  place += Heading(direction) * speed * DeltaTime();
  Object().SetPosition(place);
}

Fire::Directions Fire::PlayerDirection() {
  const Vec2 toPlayer = ToPlayer(Object());
  const Directions vertical = toPlayer.y < 0 ? Directions::S : Directions::N;
  return TurnTo(Object(), AimSideways(toPlayer, fudgeFactor).value_or(vertical));
}

void Fire::OnTriggerEnter(Engine::Collider& other) {
  if (!other.HasTag(Tags::PLAYER)) return;
  Game().KillPlayer(true);
  Object().Destroy();
}

void Bullet::Describe(Engine::Schema<Bullet>& schema) {
  schema.Field("direction", &Bullet::direction)
      .Field("delay", &Bullet::delay)
      .Field("speed", &Bullet::speed)
      .Field("ttl", &Bullet::ttl)
      .Field("killPlayer", &Bullet::killPlayer);
}

void Bullet::OnUpdate() {
  // In the order of Bullet's own enum, which the cast below uses as an index.
  constexpr std::array COMPASS{Compass::W, Compass::E, Compass::N, Compass::S};
  if (Holding(delay)) return;
  Age(Object(), ttl);
  place += Heading(COMPASS[static_cast<size_t>(direction)]) * speed * DeltaTime();
  Object().SetPosition(place);
}

void Bullet::OnTriggerEnter(Engine::Collider& other) {
  const bool hitsPlayer = killPlayer && other.HasTag(Tags::PLAYER);
  if (hitsPlayer) Game().KillPlayer(true);
  if (hitsPlayer || other.Object().Layer() == Engine::Content().LayerNumber(Layers::GROUND))
    Object().Destroy();
}

void Projectile::Describe(Engine::Schema<Projectile>& schema) {
  schema.Inherit<Enemy>()
      .Field("facingLeft", &Projectile::facingLeft)
      .Field("maxDistance", &Projectile::maxDistance)
      .Field("lift", &Projectile::lift)
      .Field("speed", &Projectile::speed)
      .Field("up", &Projectile::up)
      .Field("waiting", &Projectile::waiting)
      .Field("waitTime", &Projectile::waitTime)
      .Field("stop", &Projectile::stop)
      .Operation("Terminate", &Projectile::Terminate);
}

void Projectile::OnStart() {
  Enemy::OnStart();
  animator = Get<Engine::Animator>();
  originalPosition = Position2D();
  // `waiting` changes in use, so its first value is kept to tell Terminate whether to park or
  // destroy.
  dontDestroy = waiting;
}

void Projectile::OnUpdate() {
  if (stop) return;
  const bool present = !waiting;
  if (std::exchange(shown, present) != present) SetPresent(Object(), present);
  if (waiting) {
    // Clamped to exactly 0, the one value that ends the wait; a negative time is not counted down
    // and goes on waiting.
    if (waitTime > 0) waitTime = std::max(waitTime - DeltaTime(), 0.0f);
    waiting = waitTime != 0;
    return;
  }

  waitTime = -1;
  Builder::SetAnimatorBool(animator, "Left", facingLeft);
  const Vec2 heading = up ? Vec2(0, 1) : Vec2(facingLeft ? -1 : 1, 0);
  // Measured along the heading, so `lift` does not count: facing left, from x 500 to -600 is 1100.
  // A shot that is armed again still measures from its place in OnStart.
  if (glm::dot(Position2D() - originalPosition, heading) > maxDistance && !NearView()) return Terminate();
  Object().SetPosition(Position2D() + (heading * speed + Vec2(0, up ? 0 : lift)) * DeltaTime());
}

void Projectile::Terminate() {
  if (dontDestroy) {
    waiting = true;
    waitTime = -1;
  } else if (!NearView()) {
    Object().Destroy();
  }
}

}  // namespace Vantor
