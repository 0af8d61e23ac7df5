// The bosses who take stomps, the way into their arena, and the haunting that opens a portal.

#include <string>
#include <utility>
#include <vector>

#include "core/clock.h"
#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/effects/screen_fade.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "level/base.h"
#include "level/enemies/components.h"
#include "level/enemies/figure.h"
#include "level/enemies/patrol.h"
#include "level/hazards/projectiles.h"
#include "level/interfaces.h"
#include "level/platforms/passenger_platform.h"

namespace Vantor {
namespace {

constexpr float FADE_OUT_TIME = 1.5f;
constexpr float TRANSFER_DELAY = 0.5f;
constexpr float FADE_IN_TIME = 1;

// A patrolling boss who takes stomps, and whose death shows a reward and clears the way.
class GateKeeper : public Engine::Component, public IBoss {
 public:
  static void Describe(Engine::Schema<GateKeeper>& schema) {
    schema.Field("reward", &GateKeeper::reward)
        .Field("obstacle", &GateKeeper::obstacle)
        .Rule("needs a Vantor::EnemyPatrol2D beside it",
              [](const GateKeeper& boss) { return static_cast<bool>(boss.Get<EnemyPatrol2D>()); })
        .Operation("Die", &GateKeeper::Die);
  }

  // For the end of the death animation.
  void Die() {
    if (reward) {
      reward->SetActive(true);
      Engine::Audio().Play("Power Up");
    }
    if (obstacle) {
      obstacle->Destroy();
      Engine::Audio().Play("Power Up");
    }
  }

 protected:
  void OnWake() override {
    anim = Get<Engine::Animator>();
    ep2 = Get<EnemyPatrol2D>();
  }

  Engine::Ref<Engine::Animator> anim;
  Engine::Ref<EnemyPatrol2D> ep2;

 private:
  Engine::Ref<Engine::SceneObject> reward, obstacle;
};

// Once triggered he walks and shoots in turns, and can be hurt only while he shoots. His art faces right.
class Shooter final : public GateKeeper, public ITriggerable {
 public:
  static void Describe(Engine::Schema<Shooter>& schema) {
    schema.Inherit<GateKeeper>()
        .Field("delay", &Shooter::delay, Engine::Positive())
        .Field("frequency", &Shooter::frequency)
        .Field("offset", &Shooter::offset)
        .Field("projectileTemplate", &Shooter::projectileTemplate)
        .Rule("needs a `projectileTemplate`",
              [](const Shooter& boss) { return static_cast<bool>(boss.projectileTemplate); })
        .Operation("Trigger", &Shooter::Trigger)
        .Operation("Shoot", &Shooter::Shoot);
  }

  bool IsVulnerable() override { return shoot; }

  void SetHitPoints(int hitPoints) override {
    if (anim) anim->SetInteger("HitPoints", hitPoints);
  }

  void Hit() override { hit = true; }
  void FinishingBlow() override { Builder::SetAnimatorBool(anim, "Punch", true); }
  void Trigger() override { start = true; }

  void Shoot() {
    const bool left = Object().LocalScale().x < 0;
    const Engine::Vec2 muzzle = Position2D() + Engine::Vec2(left ? offset.x : -offset.x, offset.y);
    Engine::SceneObject& shot = Engine::Scenes().Instantiate(projectileTemplate, muzzle);
    projectile = shot.Get<Projectile>();
    if (projectile) projectile->facingLeft = left;
    if (!left) shot.FlipX();
    Engine::Audio().Play("Gun");
  }

 private:
  void OnStart() override {
    _delay = delay;
    _frequency = frequency;
    SetHitPoints(1);
  }

  void OnUpdate() override {
    if (!start) return;
    _delay -= DeltaTime();
    _frequency -= DeltaTime();
    if (_delay <= 0) {
      shoot = !shoot;
      _delay = delay;
    }
    Builder::SetAnimatorBool(anim, "Shoot", shoot);
    if (shoot && std::exchange(hit, false)) {
      Engine::Audio().Play("Hit");
      Builder::SetAnimatorBool(anim, "Hit", true);
    }
    ep2->stop = shoot;
  }

  // The length of each turn.
  float delay = 3;
  float frequency = 1;
  // The muzzle, while he faces left.
  Engine::Vec2 offset;
  Engine::Template projectileTemplate;
  // The last one fired.
  Engine::Ref<Projectile> projectile;

  // Count down the turn, and the frequency, which nothing reads.
  float _delay = 0, _frequency = 0;
  bool start = false, shoot = false, hit = false;
};

// His animation starts and stops him by the float "AttackDelay". He can be hurt only while he stands.
class Spinner final : public GateKeeper {
 public:
  static void Describe(Engine::Schema<Spinner>& schema) {
    schema.Inherit<GateKeeper>()
        .Field("attackDelay", &Spinner::attackDelay, Engine::Positive())
        .Operation("Run", &Spinner::Run);
  }

  bool IsVulnerable() override { return ep2->stop; }
  void SetHitPoints(int) override {}
  void Hit() override {}
  void FinishingBlow() override {}

  void Run() {
    SetAttackDelay(_attackDelay);
    ep2->StartMovement();
  }

 private:
  void OnStart() override {
    _attackDelay = attackDelay;
    SetAttackDelay(attackDelay);
  }
  void OnUpdate() override { SetAttackDelay(attackDelay - DeltaTime()); }

  void SetAttackDelay(float seconds) {
    attackDelay = seconds;
    Builder::SetAnimatorNumber(anim, "AttackDelay", seconds);
  }

  // Counts down; its scene value, kept in `_attackDelay`, is where each count starts.
  float attackDelay = 3;
  float _attackDelay = 3;
};

// An area that takes the player and the camera to an arena in the dark, and brings on a boss from "Prefab/".
class BossTrigger final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<BossTrigger>& schema) {
    schema.Field("cameraPosition", &BossTrigger::cameraPosition)
        .Field("playerPosition", &BossTrigger::playerPosition)
        .Field("bossPosition", &BossTrigger::bossPosition)
        .Field("bossDelay", &BossTrigger::bossDelay, Engine::NotNegative())
        .Field("bossName", &BossTrigger::bossName)
        .Field("camera", &BossTrigger::camera);
  }

 private:
  void OnTriggerEnter(Engine::Collider& other) override {
    if (other.HasTag(Tags::PLAYER)) Run(EnterArena());
  }

  Engine::Routine EnterArena() {
    if (Game().clock) Game().clock->Stop();
    Engine::ScreenFade::Out(Engine::BLACK, FADE_OUT_TIME);
    co_await Engine::Seconds(TRANSFER_DELAY);

    if (Game().player) Game().player->SetPosition(playerPosition);
    if (camera) camera->SetPosition(cameraPosition);
    Engine::ScreenFade::In(Engine::BLACK, FADE_IN_TIME);
    if (!bossName.empty()) Run(BringOnBoss());
  }

  Engine::Routine BringOnBoss() {
    co_await Engine::Seconds(bossDelay);
    boss = &Engine::Scenes().Instantiate("Prefab/" + bossName, bossPosition);
  }

  Engine::Vec3 cameraPosition, playerPosition, bossPosition;
  float bossDelay = 0;
  std::string bossName;
  Engine::Ref<Engine::SceneObject> camera;
  Engine::Ref<Engine::SceneObject> boss;
};

}  // namespace
}  // namespace Vantor

namespace Builder {
namespace {

constexpr float SAW_INTERVAL = 1.2f;
constexpr float PORTAL_DELAY = 6;

void SetMoving(const Engine::Ref<PassengerPlatform>& platform, bool moving) {
  if (platform) platform->SetEnabled(moving);
}

void SetMoving(const Engine::Ref<Engine::SceneObject>& object, bool moving) {
  SetMoving(object ? object->Get<PassengerPlatform>() : nullptr, moving);
}

// Woken by a switch, it rises, sends in its saws one by one, and at last opens the portal and lets the lava
// go.
class HorrorBoss final : public Base, public ISwitchable {
 public:
  static void Describe(Engine::Schema<HorrorBoss>& schema) {
    schema.Field("saws", &HorrorBoss::saws)
        .Field("speed", &HorrorBoss::speed, Engine::Positive())
        .Field("distance", &HorrorBoss::distance)
        .Field("portal", &HorrorBoss::portal)
        .Field("lava", &HorrorBoss::lava)
        .Operation("DoSwitch", &HorrorBoss::DoSwitch);
  }

  void DoSwitch() override {
    SetMoving(dp, false);
    itHasBegun = true;
  }

 private:
  void OnStart() override {
    Base::OnStart();
    dp = Get<PassengerPlatform>();
    distance += Position().y;
    if (portal) portal->SetActive(false);
    SetMoving(lava, false);
  }

  void OnUpdate() override {
    if (!itHasBegun) return;
    if (Position().y < distance) {
      Engine::Vec2 newPos = Position2D();
      newPos.y += speed * DeltaTime();
      Object().SetPosition(newPos);
    } else if (std::exchange(noSaws, false)) {
      Run(SendInSaws());
    }
  }

  Engine::Routine SendInSaws() {
    for (const auto& saw : saws) {
      co_await Engine::Seconds(SAW_INTERVAL);
      if (saw) saw->SetActive(true);
    }
    co_await Engine::Seconds(PORTAL_DELAY);
    if (portal) portal->SetActive(true);
    Engine::Audio().Play("Open");
    SetMoving(lava, true);
  }

  std::vector<Engine::Ref<Engine::SceneObject>> saws;
  float speed = 200;
  // How far above its start it rises; from the start, the height it rises to.
  float distance = 1000;
  Engine::Ref<Engine::SceneObject> portal, lava;

  Engine::Ref<PassengerPlatform> dp;
  bool itHasBegun = false;
  // Until it has risen all the way.
  bool noSaws = true;
};

}  // namespace
}  // namespace Builder

void RegisterBosses(Engine::Registry& registry) {
  registry.Add<Builder::HorrorBoss>("Builder::HorrorBoss");
  registry.Add<Vantor::BossTrigger>("Vantor::BossTrigger");
  registry.Add<Vantor::Shooter>("Vantor::Shooter");
  registry.Add<Vantor::Spinner>("Vantor::Spinner");
}
