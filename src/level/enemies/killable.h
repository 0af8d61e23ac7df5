#pragma once

#include <optional>

#include "level/base.h"
#include "models/level.h"

namespace Builder {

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
  void MeetPlayer();
  void Doom(float time, KillType type);
  void Score();
  void LeaveScene();
  void KeepDiveBombStreak();
  Engine::Routine HardenSoon();
  Engine::Routine SuccumbToEarthquake();
  Engine::Routine Split();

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

  std::optional<float> dieTime, killTime;
  KillType killType = KillType::Other;
  bool vulnerable = true;
  bool killing = false;
  bool shaken = false;
};

}  // namespace Builder

namespace Vantor {

// A trigger on top of a killable enemy, which tells it of a stomp.
class Head final : public Engine::Component {
  void OnTriggerEnter(Engine::Collider& other) override;

  bool feetFirst = false;
};

}  // namespace Vantor
