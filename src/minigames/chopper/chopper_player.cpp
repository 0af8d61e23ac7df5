// The arcade game of 1982: a helicopter over the night-time roofs, against the clock.

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/effects/camera_shake.h"
#include "engine/effects/parallax.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "level/hazards/projectiles.h"
#include "minigames/components.h"
#include "minigames/minigame_player.h"
#include "ui/play_time.h"

namespace Vantor {
namespace {

using Engine::Audio;

// It flies right with the camera, always climbing or diving between its bounds, and turns by itself after
// hanging at one.
class ChopperPlayer final : public MinigamePlayer, public Shuttle {
 public:
  static void Describe(Engine::Schema<ChopperPlayer>& schema) {
    using Self = ChopperPlayer;
    schema.Inherit<MinigamePlayer>()
        .Field("cam", &Self::cam)
        .Field("shot", &Self::shot)
        .Field("parallax", &Self::parallax)
        .Field("shotOffset", &Self::shotOffset)
        .Field("groundSpeed", &Self::groundSpeed)
        .Field("speed", &Shuttle::speed)
        .Field("top", &Shuttle::rightBound)
        .Field("bottom", &Shuttle::leftBound)
        .Field("timer", &Self::timer)
        .Rule("expected a cam, a shot and a timer", [](auto& self) {
          return self.cam && self.shot && self.timer && self.timer->template Get<PlayTime>();
        });
  }

  void LeftRight() override {
    // The sound is chosen before Reverse, while acceleration still holds the old direction: a
    // climbing helicopter is about to dive.
    Audio().Play(acceleration > 0 ? "Heli Down" : "Heli Up");
    Reverse();
  }

  void Shoot() override {
    // The wait keeps falling below zero between shots, so any value up to zero means ready. At
    // 0.33 seconds a volley, that allows about three volleys a second.
    if (reshoot > 0) return;
    Audio().Play("Laser");
    if (anim) anim->SetTrigger("Attack");
    bullet = Volley(0);
    bullet2 = Volley(SECOND_SHOT_LIFT);
    reshoot = RESHOOT_SECONDS;
  }

  void Hit() override { Hit(*cam); }
  // The scenery follows that object from now on. In god mode nothing hits, or the flight would stop for good.
  void Hit(Engine::SceneObject& followed) override {
    // The order matters: god mode is tested first, so gameOver stays false and OnUpdate keeps
    // running. Otherwise the exchange sets the flag and lets only the first hit through, so the
    // camera shake and Kill happen once.
    if (godMode || std::exchange(gameOver, true)) return;
    Engine::ShakeCamera(Engine::Shake::Kill);
    if (parallax) parallax->SetFollowed(followed);
    Kill(false, true);
  }

 private:
  static constexpr float RESHOOT_SECONDS = 0.33f, SECOND_SHOT_LIFT = 60;
  static constexpr float HANG_SECONDS = 1, BONUS_SECONDS = 5;

  void OnStart() override {
    MinigamePlayer::OnStart();
    newPosition = {};
    ready = true;
    Game().magneticMinigame = false;
    // Kept as a copy, of which only x is changed later. The camera is written back from it every
    // frame, so its y and z stay as they were here.
    camPosition = cam->LocalPosition();
    playTime = timer->Get<PlayTime>();
  }

  Engine::SceneObject& Volley(float lift) {
    Engine::SceneObject& fired =
        Engine::Scenes().Instantiate(shot, Position2D() + shotOffset + Engine::Vec2(0, lift));
    fired.Get<Builder::Projectile>()->Ready();
    return fired;
  }

  // The frame of the first hit still flies.
  void OnUpdate() override {
    if (!ready) return;
    if (gameOver) ready = false;

    if (Engine::Input().Pressed(Engine::Key::Return)) Shoot();
    if (Engine::Input().Pressed(Engine::Key::Space)) LeftRight();
    reshoot -= DeltaTime();
    // Read after the keys, so a turn pressed in this frame already counts for this frame's move.
    direction = acceleration;
    const Engine::Vec3 local = Object().LocalPosition();
    float y = local.y;
    if (Free(y)) {
      y += speed * static_cast<float>(direction) * DeltaTime();
      // Refilled on every free frame, so each arrival at a bound starts with the full second of
      // hanging.
      hangtime = HANG_SECONDS;
    } else if (hangtime <= 0) {
      // The automatic turn goes the same way as a key press, sound included. The helicopter moves
      // in the new direction from the next frame on.
      LeftRight();
    } else {
      hangtime -= DeltaTime();
    }
    newPosition = {local.x + groundSpeed * DeltaTime(), y};
    Object().SetLocalPosition(Engine::Vec3(newPosition, local.z));
    // The same step as the helicopter's own, so the distance between the two along x stays the
    // same and the player keeps its place on the screen.
    camPosition.x += groundSpeed * DeltaTime();
    cam->SetLocalPosition(camPosition);
  }

  void OnTriggerEnter(Engine::Collider& other) override {
    // The base class handles the contact first; the tags below are this game's additions to it.
    MinigamePlayer::OnTriggerEnter(other);
    if (other.HasTag(Tags::ENEMY)) {
      const Engine::Vec2 place = other.Position2D();
      Engine::Log::Message("{2} hit by {0} at {1}", other.Name(), fmt::format("({}, {})", place.x, place.y),
                           Name());
      // A hit by touch has no object to pass on, so the scenery is told to follow the camera.
      Hit();
    } else if (other.HasTag(Tags::POWER_UP)) {
      playTime->AddTime(BONUS_SECONDS);
      Audio().Play("Collect PowerUp");
    }
  }

  Engine::Ref<Engine::SceneObject> cam;
  Engine::Ref<Engine::ParallaxBackground> parallax;
  Engine::Ref<Engine::SceneObject> timer;
  Engine::Ref<PlayTime> playTime;
  Engine::Template shot;
  Engine::Vec2 shotOffset;
  float groundSpeed = 300;

  Engine::Vec3 camPosition;
  Engine::Ref<Engine::SceneObject> bullet, bullet2;  // The last volley.
  float hangtime = 0, reshoot = 0;
  bool gameOver = false, ready = false;
};

}  // namespace
}  // namespace Vantor

void RegisterChopperPlayer(Engine::Registry& registry) {
  registry.Add<Vantor::ChopperPlayer>("Vantor::ChopperPlayer");
}
