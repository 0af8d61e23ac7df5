#pragma once

#include "level/base.h"
#include "models/level.h"

namespace Engine {
class Animator;
}

namespace Vantor {
class EnemyPatrol2D;
class KillZone;
class Player;
}  // namespace Vantor

namespace Builder {

class Gun;
class HorizontalMovement;
class Movement;

// Settles whether a touch kills the enemy or hurts the player: each may be doomed at a time, the earlier one
// loses, and a tie goes against the player. An enemy that has hurt him is never judged again.
class Killable final : public Base {
 public:
  static void Describe(Engine::Schema<Killable>& schema);

  // Animations call these two, to be proof against slides while they attack.
  void Vulnerable() { vulnerable = true; }
  void NotVulnerable() { Run(HardenSoon()); }
  void LandedOnHead(float time, bool goingDown, bool feetFirst);
  void Die();

  bool dieing = false;

 private:
  using KillType = Models::Level::KillType;

  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(Engine::Collider& other) override;
  void MeetPlayer(float enterTime);
  void Doom(float time, KillType type);
  void Score();
  void LeaveScene();
  void KeepDiveBombStreak();
  void Split();
  Engine::Routine HardenSoon();
  Engine::Routine SuccumbToEarthquake();

  bool slideKill = false;
  bool headKill = true;
  bool alwaysDie = false;
  // Its children fly apart: the first only, unless there are exactly three.
  bool splitOnDeath = false;
  // How long the body stays; without a delay it goes up in smoke.
  float dieDelay = 0;
  float invulnerabilityCusion = 0.05f;
  Engine::Template reward;
  Engine::Vec2 rewardOffset;
  Engine::Ref<Engine::SceneObject> animObject;

  Engine::Ref<Engine::Animator> anim;
  Engine::Ref<Engine::Collider> killZone;
  bool killing = false;
  // The game times at which the player and the enemy were doomed, 0 while they are not.
  float killTime = 0, dieTime = 0;
  bool vulnerable = true;
  KillType killType = KillType::Other;
  Engine::Ref<Engine::SceneObject> shadow;
  Engine::Ref<Engine::SceneObject> top, bottom, rightTop, rightBottom;
  bool splitting = false;
  // The pieces' step in this frame, which grows as they fly.
  float splitDifference = 2;
  Engine::Ref<HorizontalMovement> hMove;
  Engine::Ref<Movement> move;
  Engine::Ref<Gun> gun;
  Engine::Ref<Vantor::KillZone> kz;
  Engine::Ref<Vantor::Player> player;
  Engine::Ref<Vantor::EnemyPatrol2D> ep2d;
};

}  // namespace Builder

namespace Vantor {

// A trigger on top of a killable enemy, which tells it of a stomp.
class Head final : public Engine::Component {
  void OnStart() override;
  void OnTriggerEnter(Engine::Collider& other) override;

  Engine::Ref<Builder::Killable> k;
  Engine::Ref<Player> player;
  // Once its foot has been in the head.
  bool feetFirst = false;
};

}  // namespace Vantor
