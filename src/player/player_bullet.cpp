/*
 * Flies one shot through throw, bounce, expiry and pick-up. Ready places it and ends its waiting,
 * and OnUpdate then moves newPosition along the current diagonal while ttl runs down. Touching
 * ground swaps the diagonal by way of the DIAGONALS table, or destroys the shot when the table
 * says it is lost. Expiry and pick-up both hide it and set it waiting, but only a pick-up refills
 * ttl. OnStart has to run first, because the bounce tests read the collider it looks up.
 */
#include "player/player_bullet.h"

#include "core/game_manager.h"
#include "core/names.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/content/library.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "player/player.h"

namespace Builder {
namespace {

using enum PlayerBullet::Directions;

constexpr float THROW_ANGLE = 45;
constexpr float LEFT_THROW_OFFSET = -120;

// Where a bounce sends the shot and how its picture turns. One from the wrong side loses it.
struct Rebound {
  PlayerBullet::Directions way;
  float turn;
};
constexpr Rebound LOST{NotSet, 0};

struct Diagonal {
  PlayerBullet::Directions way;
  Engine::Vec2 heading;
  // The first word places the shot against the ground, the second is what Ahead says of the
  // ground. A shot going SE that is above ground centred to its left takes aboveAhead: it leaves
  // NE, turned by 90.
  Rebound aboveAhead, aboveBehind, belowAhead, belowBehind;
};

// Null for NotSet and the straight directions, which have no row; such a shot neither moves nor
// changes course.
const Diagonal* DiagonalOf(PlayerBullet::Directions way) {
  static const std::array<Diagonal, 4> DIAGONALS{{
      {NW, {-1, 1}, {NE, -90}, LOST, {SW, 90}, {SW, 90}},
      {SW, {-1, -1}, {NW, -90}, {NW, -90}, {SE, 90}, LOST},
      {SE, {1, -1}, {NE, 90}, {NE, 90}, LOST, {SW, -90}},
      {NE, {1, 1}, LOST, {NW, 90}, {SE, -90}, {SE, -90}},
  }};
  const auto found = std::ranges::find(DIAGONALS, way, &Diagonal::way);
  return found == DIAGONALS.end() ? nullptr : &*found;
}

bool IsGround(const Engine::Collider& collider) {
  const int layer = collider.Object().Layer();
  return layer == Engine::Content().LayerNumber(Layers::GROUND) ||
         layer == Engine::Content().LayerNumber(Layers::ONE_WAY);
}

}  // namespace

void PlayerBullet::Describe(Engine::Schema<PlayerBullet>& schema) {
  schema.Field("soundFx", &PlayerBullet::soundFx)
      .Field("speed", &PlayerBullet::speed)
      .Field("offset", &PlayerBullet::offset);
}

void PlayerBullet::OnStart() {
  Base::OnStart();
  player = Vantor::Game().player;
  r = Object().GetInChildren<Engine::SpriteRenderer>();
  collider = Get<Engine::Collider>();
  anim = Get<Engine::Animator>();
  direction = NE;
}

void PlayerBullet::Ready(Directions way) {
  direction = way;
  if (way == NE) initialRotation = THROW_ANGLE;
  // A leftward throw moves the start of every later one too.
  if (way == NW) {
    offset.x = LEFT_THROW_OFFSET;
    initialRotation = -THROW_ANGLE;
  }
  // OnUpdate adds to newPosition and never reads the object's own place, so each throw has to seed
  // it here.
  newPosition = Position2D() + offset;
  Object().SetPosition(newPosition);
  Object().Rotate(initialRotation);
  SetNotWaiting();
  if (anim) anim->SetTrigger("Shoot");
  Show();
}

void PlayerBullet::Show() {
  // OnUpdate calls this in every frame of flight; the check keeps the sound to one per appearance.
  if (showing) return;
  SetShown(true);
  if (!soundFx.empty()) Engine::Audio().Play(soundFx);
}

void PlayerBullet::Hide() { SetShown(false); }

void PlayerBullet::SetShown(bool shown) {
  showing = shown;
  if (r) r->SetEnabled(shown);
  if (collider) collider->SetEnabled(shown);
}

void PlayerBullet::OnUpdate() {
  if (Waiting()) return;
  Show();
  ttl -= DeltaTime();
  if (ttl <= 0) {
    SetWaiting();
    Hide();
  }
  if (const Diagonal* diagonal = DiagonalOf(direction)) {
    // The heading is not of unit length: at speed 1200, a frame of 0.02 seconds moves the shot 24
    // along x and 24 along y.
    newPosition += diagonal->heading * speed * DeltaTime();
    Object().SetPosition(newPosition);
  }
}

void PlayerBullet::OnTriggerEnter(Engine::Collider& other) {
  if (other.HasTag(Tags::PLAYER)) {
    PickUp();
  } else if (NotWaiting() && IsGround(other)) {
    Bounce(other);
  }
}

void PlayerBullet::PickUp() {
  if (const auto player = Vantor::Game().playerScript) player->bullet = Object();
  Engine::Audio().Play("Power Up");
  if (anim) anim->SetTrigger("Pickup");
  // Without this the next throw would start with what the last flight left over.
  ttl = FLIGHT_TIME;
  SetWaiting();
  Hide();
}

void PlayerBullet::Bounce(const Engine::Collider& ground) {
  Engine::Audio().Play("Spring");
  const Diagonal* from = DiagonalOf(direction);
  if (!from) return;

  const Rebound rebound = Above(ground) ? (Ahead(ground) ? from->aboveAhead : from->aboveBehind)
                                        : (Ahead(ground) ? from->belowAhead : from->belowBehind);
  if (rebound.way == NotSet) return Object().Destroy();
  direction = rebound.way;
  Object().Rotate(rebound.turn);
}

bool PlayerBullet::Above(const Engine::Collider& other) const {
  // Centres are compared, not edges, and equal heights count as below.
  return other.Bounds().Centre().y < collider->Bounds().Centre().y;
}

bool PlayerBullet::Ahead(const Engine::Collider& other) const {
  // True when the other's centre lies to the left, whichever way the shot is flying.
  return other.Bounds().Centre().x < collider->Bounds().Centre().x;
}

}  // namespace Builder
