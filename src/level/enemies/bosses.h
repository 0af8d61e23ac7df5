#pragma once

#include <string>
#include <vector>

#include "level/base.h"
#include "level/interfaces.h"

namespace Vantor {

class EnemyPatrol2D;

// A patrolling boss who takes stomps, and whose death shows a reward and clears the way.
class GateKeeper : public Engine::Component, public IBoss {
 public:
  static void Describe(Engine::Schema<GateKeeper>& schema);

  // For the end of the death animation.
  void Die();

 protected:
  void OnWake() override;

  Engine::Ref<Engine::Animator> anim;
  Engine::Ref<EnemyPatrol2D> ep2;

 private:
  Engine::Ref<Engine::SceneObject> reward, obstacle;
};

// Once triggered he walks and shoots in turns, and can be hurt only while he shoots. His art faces right.
class Shooter final : public GateKeeper, public ITriggerable {
 public:
  static void Describe(Engine::Schema<Shooter>& schema);

  bool IsVulnerable() override { return shoot; }
  void SetHitPoints(int hitPoints) override;
  void Hit() override { hit = true; }
  void FinishingBlow() override;
  void Trigger() override { start = true; }
  void Shoot();

 private:
  void OnStart() override;
  void OnUpdate() override;

  // The length of each turn.
  float delay = 3;
  // The muzzle, while he faces left.
  Engine::Vec2 offset;
  Engine::Template projectile;

  float timeLeft = 0;
  bool start = false, shoot = false, hit = false;
};

// His animation starts and stops him by the float "AttackDelay". He can be hurt only while he stands.
class Spinner final : public GateKeeper {
 public:
  static void Describe(Engine::Schema<Spinner>& schema);

  bool IsVulnerable() override;
  void SetHitPoints(int) override {}
  void Hit() override {}
  void FinishingBlow() override {}
  void Run();

 private:
  void OnStart() override { SetTimeLeft(attackDelay); }
  void OnUpdate() override { SetTimeLeft(timeLeft - DeltaTime()); }
  void SetTimeLeft(float seconds);

  float attackDelay = 3;
  float timeLeft = 0;
};

// An area that takes the player and the camera to an arena in the dark, and brings on a boss from "Prefab/".
class BossTrigger final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<BossTrigger>& schema);

 private:
  void OnTriggerEnter(Engine::Collider& other) override;
  Engine::Routine EnterArena();

  Engine::Vec3 cameraPosition, playerPosition, bossPosition;
  float bossDelay = 0;
  std::string bossName;
  Engine::Ref<Engine::SceneObject> camera;
};

}  // namespace Vantor

namespace Builder {

// Woken by a switch, it rises, sends in its saws one by one, and at last opens the portal and lets the lava
// go.
class HorrorBoss final : public Base, public ISwitchable {
 public:
  static void Describe(Engine::Schema<HorrorBoss>& schema);

  void DoSwitch() override;

 private:
  void OnStart() override;
  Engine::Routine Haunt();

  std::vector<Engine::Ref<Engine::SceneObject>> saws;
  float speed = 200;
  // How far above its start it rises.
  float distance = 1000;
  Engine::Ref<Engine::SceneObject> portal, lava;

  float height = 0;
  bool itHasBegun = false;
};

}  // namespace Builder
