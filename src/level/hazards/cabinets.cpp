// Arcade cabinets that stand in a level: one electrocutes, and one is a way out.

#include "controller/follow_camera.h"
#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/enum_names.h"
#include "engine/content/library.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "level/enemies/figure.h"
#include "level/enemy.h"
#include "level/hazards/components.h"
#include "player/player.h"

namespace Vantor {
namespace {

// A cabinet with a choice of games and screens, whose child "Electrocution" may go live at intervals.
class Zovevivorid final : public Engine::Component {
 public:
  // The names of these values matter as well as their order: ScreenName and ArcadeSprite build
  // lookup paths from them, so renaming one also means renaming the child object or sprite it
  // finds.
  enum class Screens { Blank, Static, PowerDown, GameOver, StaticLine };
  enum class ArcadeGames { DonkeyKong, PacMan, Asteroids };

  static void Describe(Engine::Schema<Zovevivorid>& schema) {
    using Self = Zovevivorid;
    schema.Field("screen", &Self::screen)
        .Field("arcadeGame", &Self::arcadeGame)
        .Field("kill", &Self::kill)
        .Field("delay", &Self::delay, Engine::NotNegative())
        .Field("joystickOffset", &Self::joystickOffset)
        .Field("bornReady", &Self::bornReady)
        .Operation("Ready", &Self::Ready);
  }

  void Ready() {
    if (const auto picture = Object().Find(ScreenName())) Builder::ShowFigure(*picture, true);
  }

  Engine::Sprite ArcadeSprite() const {
    return Engine::Content().FindSprite("ZovevivoridGames/" + std::string(Engine::NameOf(arcadeGame)));
  }

  // Static gives "Screens/Static", while Blank is the one exception and gives
  // "Screens/BlankScreen".
  std::string ScreenName() const {
    return "Screens/" + std::string(screen == Screens::Blank ? "BlankScreen" : Engine::NameOf(screen));
  }

  // Written each frame by OnUpdate and read by Electrocute below. It stays false on a cabinet
  // whose `kill` is off or which has no animator.
  bool electrocuting = false;

 private:
  void OnWake() override {
    if (const auto body = Get<Engine::SpriteRenderer>()) body->sprite = ArcadeSprite();
    joysticks = Object().Find("Joysticks");
    if (const auto sparks = Object().Find("Electrocution")) animator = sparks->Get<Engine::Animator>();
  }

  void OnStart() override {
    if (bornReady) Ready();
  }

  void OnUpdate() override {
    if (!kill || !animator) return;
    timePassed += DeltaTime();
    // The flag is up for one frame per period and is lowered again in the next, unless `delay` is
    // so short that each frame is due. The time beyond `delay` is dropped, not carried over.
    const bool due = timePassed >= delay;
    if (due) timePassed = 0;
    animator->SetBool("Electrocute", due);
    // The danger follows the state the animator is really in, not the timer, so it lasts as long
    // as that state does.
    electrocuting = animator->InState("Electrocution");

    // Only a change of state gets past here. The move below is relative, so running it every frame
    // would make the offset pile up; this way one move down is matched by one move up.
    if (animator->InState("JackedJoysticks") == jacked) return;
    jacked = !jacked;
    if (joysticks) Builder::ShowFigure(*joysticks, !jacked);
    animator->Object().Move({0, jacked ? -joystickOffset : joystickOffset});
  }

  Screens screen = Screens::Blank;
  ArcadeGames arcadeGame = ArcadeGames::DonkeyKong;
  bool kill = false;
  float delay = 0;
  float joystickOffset = 0;
  bool bornReady = true;

  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::SceneObject> joysticks;
  float timePassed = 0;
  bool jacked = false;
};

// The area below a cabinet that hurts while the cabinet is live.
class Electrocute final : public Enemy {
  void OnTriggerStay(Engine::Collider& other) override {
    // The cabinet is looked for among the parents, so this area has to sit beneath one in the
    // scene; elsewhere it does nothing.
    const auto arcade = Object().GetInParents<Zovevivorid>();
    if (arcade && arcade->electrocuting && player && !player->Invincible()) TryKill(true, other);
  }
};

// An exit that stops the view following, zooms in, and ends the level. Each touch zooms in for 2 s afresh.
class SpaceRaiders final : public Engine::Component {
  // IDLE lies far below zero to tell "nothing to do" from "just run out". A timer that ends a
  // frame at -0.01 is still above IDLE, so the next frame ends the level.
  static constexpr float ZOOM_TIME = 2, ZOOM_SPEED = 100, IDLE = -1000;

  void OnTriggerEnter(Engine::Collider& other) override {
    if (!other.HasTag(Tags::PLAYER)) return;
    Builder::SetAnimatorBool(Get<Engine::Animator>(), "Blow", true);
    if (Game().kzCam) Game().kzCam->SetEnabled(false);
    timer = ZOOM_TIME;
  }

  void OnUpdate() override {
    if (timer > 0) {
      timer -= DeltaTime();
      // A full zoom takes about 200 off the size: 100 a second for 2 s.
      if (Game().camera) Game().camera->size -= ZOOM_SPEED * DeltaTime();
    } else if (timer > IDLE) {
      // Set back first, so that one touch ends the level once and not in every later frame.
      timer = IDLE;
      Game().EndLevel(true);
    }
  }

  float timer = IDLE;
};

}  // namespace
}  // namespace Vantor

void RegisterCabinets(Engine::Registry& registry) {
  registry.Add<Vantor::Electrocute>("Vantor::Electrocute");
  registry.Add<Vantor::SpaceRaiders>("Vantor::SpaceRaiders");
  registry.Add<Vantor::Zovevivorid>("Vantor::Zovevivorid");
}
