#pragma once

#include <string>

#include "level/hazards/projectiles.h"

namespace Builder {

// Fires projectiles, singly or in bursts, by its own timer or on request, and only near the view.
class Gun final : public Base {
 public:
  static void Describe(Engine::Schema<Gun>& schema);

  // One firing, if any are left and the gun is near the view.
  void Fire();
  // One shot. The first of a firing sets off the rest of its burst.
  void Fire(bool initial);

 private:
  void OnStart() override;
  void OnUpdate() override;
  Engine::Routine CallFireAgain(float seconds);

  Engine::Template bullet;
  Projectile::Directions direction = Projectile::Directions::NotSet;
  // At 0 the projectile keeps its own.
  float speed = 0;
  bool rotateY = true;
  float delay = 0;
  Engine::Vec2 offset;
  Engine::SoundName soundFx = "Gun";
  std::string animationTrigger = "Fire";
  bool externallyTriggered = false;
  float frequency = 1;
  int repeat = 1;
  float repeatDelay = 0;
  // Firings left; -1 is no limit.
  int maxRepeats = -1;

  float timer = 0;
};

// Makes something that moves by itself, at intervals while it is in view.
class Shoot final : public Base {
 public:
  static void Describe(Engine::Schema<Shoot>& schema);

 private:
  void OnStart() override;
  void OnUpdate() override;

  Engine::Template bullet;
  float frequency = 1;
  Engine::SoundName soundFx = "Laser";
  Engine::Vec2 offset;

  float timer = 0;
};

}  // namespace Builder

namespace Vantor {

// Fires its one bullet again and again, whenever its animation says so.
class Shoot final : public Enemy {
 public:
  static void Describe(Engine::Schema<Shoot>& schema);

  void Fire();

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  Engine::Template bullet;
  bool left = true;
  // The scale that the bullet grows toward, unless x is 0.
  Engine::Vec3 growSize;
  // From its shooter facing right; it is turned round as it starts for one that faces left.
  Engine::Vec2 offset;
  // The bullet's flight time, counted down in each flight.
  float speed = 600, ttl = 2;

  Engine::Ref<Engine::SceneObject> bull;
  bool firing = false;
  // The flight time that each firing starts from.
  float _ttl = 0;
  Engine::Vec3 originalSize;
};

// Flies up for `duration`, and is gone after `ttl`.
class ShootUp final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ShootUp>& schema);

 private:
  void OnUpdate() override;

  float duration = 0.5f, speed = 1200, ttl = 0;
};

}  // namespace Vantor
