#pragma once

#include "level/base.h"
#include "level/enemy.h"

namespace Engine {
class Animator;
}

namespace Builder {

// A shot that flies along a compass direction, fixed or aimed once at the player. Its template does the
// hurting, and its art points left. A diagonal covers `speed` on both axes.
class Projectile final : public Base {
 public:
  // NotSet aims in all eight directions, LR only sideways and UD only up or down.
  enum class Directions { NotSet, N, NW, W, SW, S, SE, E, NE, LR, UD };

  static void Describe(Engine::Schema<Projectile>& schema);

  // Whoever fires it calls this once it is in place. Until then it does nothing.
  void Ready() override;
  void Show();
  void Hide();
  // Resolves a request to aim, and turns the art to match.
  Directions PlayerDirection(Directions request);
  Directions ReturnYDirection();

  Engine::SoundName soundFx = "Laser";
  Directions direction = Directions::NotSet;
  bool rotateY = true;
  // Hidden, before the flight.
  float delay = 0;
  float speed = 300;
  float ttl = 5;

 private:
  void OnUpdate() override;

  float initialRotation = 0;
  // Below 0 these open bands in which the aim is straight, not diagonal.
  Engine::Vec2 fudgeFactor;
  bool showing = false;
};

}  // namespace Builder

namespace Vantor {

// A fireball, which waits in sight, aims once at the player and is spent on him.
class Fire final : public Engine::Component {
 public:
  using Directions = Builder::Projectile::Directions;

  static void Describe(Engine::Schema<Fire>& schema);

  Directions PlayerDirection();

 private:
  void OnStart() override { place = Position2D(); }
  void OnUpdate() override;
  void OnTriggerEnter(Engine::Collider& other) override;

  float delay = 0, speed = 300, ttl = 5;
  Engine::Vec2 fudgeFactor;

  // Its own account of where it is, since the spitter that it hangs from moves on.
  Engine::Vec2 place;
  Directions direction = Directions::NotSet;
};

// A shot that flies straight, until it meets the player or the ground.
class Bullet final : public Engine::Component {
 public:
  enum class Directions { Left, Right, Up, Down };

  static void Describe(Engine::Schema<Bullet>& schema);

  Directions direction = Directions::Down;
  float delay = 0, speed = 300, ttl = 5;
  bool killPlayer = true;

 private:
  void OnStart() override { place = Position2D(); }
  void OnUpdate() override;
  void OnTriggerEnter(Engine::Collider& other) override;

  Engine::Vec2 place;
};

// A thrown thing, which flies until it is both out of range and far from the view. One that is placed
// `waiting` parks then, to be used again.
class Projectile : public Enemy {
 public:
  static void Describe(Engine::Schema<Projectile>& schema);

  void Terminate();

  bool facingLeft = false;
  bool waiting = false;
  // Below 0 it waits until something else arms it.
  float waitTime = -1;
  bool stop = false;

 private:
  void OnStart() override;
  void OnUpdate() override;

  float maxDistance = 1000, speed = 300, lift = 0;
  bool up = false;

  Engine::Ref<Engine::Animator> animator;
  Engine::Vec2 originalPosition;
  bool dontDestroy = false;
  bool shown = true;
};

}  // namespace Vantor
