#include "level/enemies/bosses.h"

#include <utility>

#include "core/clock.h"
#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/effects/screen_fade.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "level/enemies/figure.h"
#include "level/enemies/patrol.h"
#include "level/hazards/projectiles.h"
#include "level/platforms/passenger_platform.h"

namespace Vantor {
namespace {

constexpr float FADE_OUT_TIME = 1.5f;
constexpr float TRANSFER_DELAY = 0.5f;
constexpr float FADE_IN_TIME = 1;

}  // namespace

void GateKeeper::Describe(Engine::Schema<GateKeeper>& schema) {
  schema.Field("reward", &GateKeeper::reward)
      .Field("obstacle", &GateKeeper::obstacle)
      .Rule("needs a Vantor::EnemyPatrol2D beside it",
            [](const GateKeeper& boss) { return static_cast<bool>(boss.Get<EnemyPatrol2D>()); })
      .Operation("Die", &GateKeeper::Die);
}

void GateKeeper::OnWake() {
  anim = Get<Engine::Animator>();
  ep2 = Get<EnemyPatrol2D>();
}

void GateKeeper::Die() {
  if (reward) reward->SetActive(true);
  if (obstacle) obstacle->Destroy();
  if (reward || obstacle) Engine::Audio().Play("Power Up");
}

void Shooter::Describe(Engine::Schema<Shooter>& schema) {
  schema.Inherit<GateKeeper>()
      .Field("delay", &Shooter::delay, Engine::Positive())
      .Field("offset", &Shooter::offset)
      .Field("projectile", &Shooter::projectile)
      .Rule("needs a `projectile`", [](const Shooter& boss) { return static_cast<bool>(boss.projectile); })
      .Operation("Trigger", &Shooter::Trigger)
      .Operation("Shoot", &Shooter::Shoot);
}

void Shooter::OnStart() {
  timeLeft = delay;
  SetHitPoints(1);
}

void Shooter::SetHitPoints(int hitPoints) {
  if (anim) anim->SetInteger("HitPoints", hitPoints);
}

void Shooter::FinishingBlow() { Builder::SetAnimatorBool(anim, "Punch", true); }

void Shooter::OnUpdate() {
  if (!start) return;
  timeLeft -= DeltaTime();
  if (timeLeft <= 0) {
    shoot = !shoot;
    timeLeft = delay;
  }
  Builder::SetAnimatorBool(anim, "Shoot", shoot);
  if (shoot && std::exchange(hit, false)) {
    Engine::Audio().Play("Hit");
    Builder::SetAnimatorBool(anim, "Hit", true);
  }
  ep2->stop = shoot;
}

void Shooter::Shoot() {
  const bool left = Object().LocalScale().x < 0;
  const Engine::Vec2 muzzle = Position2D() + Engine::Vec2(left ? offset.x : -offset.x, offset.y);
  Engine::SceneObject& shot = Engine::Scenes().Instantiate(projectile, muzzle);
  if (const auto flight = shot.Get<Projectile>()) flight->facingLeft = left;
  if (!left) shot.FlipX();
  Engine::Audio().Play("Gun");
}

void Spinner::Describe(Engine::Schema<Spinner>& schema) {
  schema.Inherit<GateKeeper>()
      .Field("attackDelay", &Spinner::attackDelay, Engine::Positive())
      .Operation("Run", &Spinner::Run);
}

bool Spinner::IsVulnerable() { return ep2->stop; }

void Spinner::Run() {
  SetTimeLeft(attackDelay);
  ep2->StartMovement();
}

void Spinner::SetTimeLeft(float seconds) {
  timeLeft = seconds;
  Builder::SetAnimatorNumber(anim, "AttackDelay", seconds);
}

void BossTrigger::Describe(Engine::Schema<BossTrigger>& schema) {
  schema.Field("cameraPosition", &BossTrigger::cameraPosition)
      .Field("playerPosition", &BossTrigger::playerPosition)
      .Field("bossPosition", &BossTrigger::bossPosition)
      .Field("bossDelay", &BossTrigger::bossDelay, Engine::NotNegative())
      .Field("bossName", &BossTrigger::bossName)
      .Field("camera", &BossTrigger::camera);
}

void BossTrigger::OnTriggerEnter(Engine::Collider& other) {
  if (other.HasTag(Tags::PLAYER)) Run(EnterArena());
}

Engine::Routine BossTrigger::EnterArena() {
  if (Game().clock) Game().clock->Stop();
  Engine::ScreenFade::Out(Engine::BLACK, FADE_OUT_TIME);
  co_await Engine::Seconds(TRANSFER_DELAY);

  if (Game().player) Game().player->SetPosition(playerPosition);
  if (!camera && Game().camera) camera = &Game().camera->Object();
  if (camera) camera->SetPosition(cameraPosition);
  Engine::ScreenFade::In(Engine::BLACK, FADE_IN_TIME);
  if (bossName.empty()) co_return;

  co_await Engine::Seconds(bossDelay);
  Engine::Scenes().Instantiate("Prefab/" + bossName, bossPosition);
}

}  // namespace Vantor

namespace Builder {
namespace {

constexpr float SAW_INTERVAL = 1.2f;
constexpr float PORTAL_DELAY = 6;

void SetMoving(Engine::Ref<Engine::SceneObject> object, bool moving) {
  if (const auto platform = object ? object->Get<PassengerPlatform>() : nullptr) platform->SetEnabled(moving);
}

}  // namespace

void HorrorBoss::Describe(Engine::Schema<HorrorBoss>& schema) {
  schema.Field("saws", &HorrorBoss::saws)
      .Field("speed", &HorrorBoss::speed, Engine::Positive())
      .Field("distance", &HorrorBoss::distance)
      .Field("portal", &HorrorBoss::portal)
      .Field("lava", &HorrorBoss::lava)
      .Operation("DoSwitch", &HorrorBoss::DoSwitch);
}

void HorrorBoss::OnStart() {
  Base::OnStart();
  height = Position().y + distance;
  if (portal) portal->SetActive(false);
  SetMoving(lava, false);
}

void HorrorBoss::DoSwitch() {
  if (!std::exchange(itHasBegun, true)) Run(Haunt());
}

Engine::Routine HorrorBoss::Haunt() {
  SetMoving(&Object(), false);
  while (Position().y < height) {
    Object().Move({0, speed * DeltaTime()});
    co_await Engine::NextFrame();
  }
  for (const auto& saw : saws) {
    co_await Engine::Seconds(SAW_INTERVAL);
    if (saw) saw->SetActive(true);
  }
  co_await Engine::Seconds(PORTAL_DELAY);
  if (portal) portal->SetActive(true);
  Engine::Audio().Play("Open");
  SetMoving(lava, true);
}

}  // namespace Builder
