// The villain as a giant, what he throws, and what provokes and ends him.

#include "controller/follow_camera.h"
#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/content/library.h"
#include "engine/effects/camera_shake.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/set_shown.h"
#include "level/boss/components.h"
#include "level/boss/noid.h"
#include "level/hazards/projectiles.h"
#include "level/movers/local_movement.h"
#include "level/stop_point.h"
#include "player/player.h"

using Engine::Audio;

namespace Builder {
namespace {

using Vantor::Game;

// He walks on while the player waits to appear, has his say, and then follows, throwing, until he is told to
// charge.
class NoidPuff final : public LocalMovement, public Vantor::ITriggerable {
 public:
  static void Describe(Engine::Schema<NoidPuff>& schema) {
    schema.Inherit<LocalMovement>()
        .Field("laser", &NoidPuff::laser)
        .Field("throwDelay", &NoidPuff::throwDelay, Engine::Positive())
        .Field("thrown", &NoidPuff::thrown)
        .Field("offset", &NoidPuff::offset)
        .Field("burns", &NoidPuff::burns)
        .Rule("expected something to throw, a line to say and an Animator",
              [](const NoidPuff& self) {
                return self.thrown && !self.burns.empty() && self.Get<Engine::Animator>();
              })
        .Operation("Trigger", &NoidPuff::Trigger)
        .Operation("Advance", &NoidPuff::Advance)
        .Operation("Throw", &NoidPuff::Throw)
        .Operation("Fire", &NoidPuff::Fire)
        .Operation("Stomp", &NoidPuff::Stomp)
        .Operation("BigStomp", &NoidPuff::BigStomp)
        .Operation("Die", &NoidPuff::Die);
  }

  void Trigger() override {
    anim->SetTrigger("Attack");
    attack = true;
    speed *= HURRY;
  }
  // The same charge, whatever the amount.
  void Advance(float) { Trigger(); }

  void Throw() { go = &Engine::Scenes().Instantiate(thrown, Position2D() + offset); }

  Engine::Routine Fire() {
    Audio().Play("NoidPowerUp");
    co_await Engine::Seconds(0.5f);
    Engine::SetShown(laser, true);
    co_await Engine::Seconds(0.5f);
    Engine::SetShown(laser, false);
  }

  void Stomp() { Tread(Engine::Shake::Stomp); }
  void BigStomp() { Tread(Engine::Shake::BigStomp); }

  // He leaves his parent, and with it the player's side.
  void Die() {
    Audio().Play("Battleship");
    die = true;
    anim->SetTrigger("Die");
    Object().SetParent(Object().Find("../.."));
  }

  int goBallistic = 0;  // While it is 0 or more he throws, counting it down a frame at a time.

 private:
  static constexpr int HOME_LEVEL = 35;
  static constexpr float STAGE_X = -18600;
  static constexpr float HURRY = 3;

  void OnWake() override {
    anim = Get<Engine::Animator>();
    _throwDelay = throwDelay;
  }

  void OnStart() override {
    LocalMovement::OnStart();
    Game().backflipAdvancer = &Object();
    startTimer = Models::Level::Load(HOME_LEVEL).SpawnTime();
  }

  // His patrol goes on from where he started, not from where he has walked to.
  void OnUpdate() override {
    if (die) return;
    startTimer -= DeltaTime();
    if (walkingOn) {
      WalkOn();
    } else if (talking) {
      if (startTimer > 0) return;
      talking = false;
      anim->SetTrigger("Walk");
      if (Game().kzCam) Game().kzCam->SetEnabled(true);
    } else if (!attack) {
      if (goBallistic-- >= 0) return anim->SetTrigger("Throw");
      LocalMovement::OnUpdate();
      if (active) throwDelay -= DeltaTime();
      if (throwDelay > 0) return;
      anim->SetTrigger("Throw");
      goBallistic = 0;
      throwDelay = _throwDelay;
    } else {
      Object().Move({speed * DeltaTime(), 0});
    }
  }

  void WalkOn() {
    if (Position().x <= STAGE_X) {
      Engine::Vec2 newPos = Position2D();
      newPos.x += HURRY * speed * DeltaTime();
      Object().SetPosition(newPos);
      return;
    }
    walkingOn = false;
    talking = true;
    Game().WritePanel(Panels::LOW, 5, Engine::VisualRandom().Pick(burns));
    anim->SetTrigger("Talk");
    Audio().Play("Laugh");
  }

  static void Tread(Engine::Shake shake) {
    Engine::ShakeCamera(shake);
    Audio().Play("Movement");
  }

  Engine::Ref<Engine::SceneObject> laser;
  // Counts down to the next throw while he patrols; its scene value, kept in `_throwDelay`, is the period.
  float throwDelay = 5;
  Engine::Template thrown;
  Engine::Vec2 offset;
  Engine::Ref<Engine::Animator> anim;
  bool attack = false, die = false;
  float _throwDelay = 5;
  Engine::Ref<Engine::SceneObject> go;
  bool walkingOn = true, talking = false;
  std::vector<std::string> burns{"SICK BURN, DUDIZU", "READY FOR S'MORE DUDIZU?", "THEY CALL ME MR BURNZZZ",
                                 "SMELLS LIKE YOU'RE GONNA GET BURNT!"};
  // Until the runner appears.
  float startTimer = 0;
};

// Makes the giant beside it throw whenever the player glides.
class NoidListener final : public KzCharacterEventListener {
  void OnStart() override {
    puff = Get<NoidPuff>();
    if (Game().playerScript) Game().playerScript->controller->AddListener(*this);
  }

  void OnGlideStart() override {
    if (puff) puff->goBallistic = 2;
    Audio().Play("Movement");
  }

  Engine::Ref<NoidPuff> puff;
};

// The stop point at which the giant meets his end.
class KillNoid final : public StopPoint {
 public:
  static void Describe(Engine::Schema<KillNoid>& schema) {
    schema.Inherit<StopPoint>().Field("noid", &KillNoid::noid);
  }

  void Stop() override {
    if (noid) noid->Die();
    StopPoint::Stop();
  }

 private:
  Engine::Ref<NoidPuff> noid;
};

}  // namespace
}  // namespace Builder

namespace Vantor {
namespace {

// What the giant throws: it becomes a fire where it meets the ground.
class Marshamallow final : public Projectile {
 public:
  static void Describe(Engine::Schema<Marshamallow>& schema) {
    schema.Inherit<Projectile>()
        .Field("fire", &Marshamallow::fire)
        .Rule("expected a fire and a RigidBody",
              [](const Marshamallow& self) { return !self.fire.empty() && self.Get<Engine::RigidBody>(); });
  }

 private:
  void OnTriggerEnter(Engine::Collider& other) override {
    if (stop || other.Object().Layer() != Engine::Content().LayerNumber(Layers::GROUND)) return;
    stop = true;
    Engine::RigidBody& body = *Get<Engine::RigidBody>();
    body.kinematic = true;
    body.velocity = {};
    body.gravityScale = 0;

    Engine::Random().Pick(fire)->SetActive(true);
    Audio().Play("Small Explosion");
    const Engine::Ref<Component> spent[] = {Get<Engine::Renderer>(), Get<KillZone>(),
                                            Get<Engine::Collider>()};
    for (const auto& part : spent) {
      if (part) part->SetEnabled(false);
    }
    Object().Send("SetYPosition");
  }

  std::vector<Engine::Ref<Engine::SceneObject>> fire;
};

}  // namespace
}  // namespace Vantor

void RegisterNoidPuff(Engine::Registry& registry) {
  registry.Add<Builder::KillNoid>("Builder::KillNoid");
  registry.Add<Builder::NoidListener>("Builder::NoidListener");
  registry.Add<Builder::NoidPuff>("Builder::NoidPuff");
  registry.Add<Vantor::Marshamallow>("Vantor::Marshamallow");
}
