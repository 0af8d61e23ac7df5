// Areas that take the runner, and the camera with him, somewhere else.

#include "controller/follow_camera.h"
#include "core/game_manager.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/scene/set_shown.h"
#include "level/zones/components.h"
#include "level/zones/player_zone.h"
#include "player/player.h"

using Engine::Vec2;
using Engine::Vec3;
using Vantor::Game;

namespace Builder {
namespace {

// A door: the runner comes out `offset` away, or at `offset` itself.
class RelocatePlayer final : public PlayerZone {
 public:
  static void Describe(Engine::Schema<RelocatePlayer>& schema) {
    schema.Field("offset", &RelocatePlayer::offset)
        .Field("right", &RelocatePlayer::right)
        .Field("left", &RelocatePlayer::left)
        .Field("delay", &RelocatePlayer::delay)
        .Field("stationaryCam", &RelocatePlayer::stationaryCam)
        .Field("camPos", &RelocatePlayer::camPos)
        .Field("camMin", &RelocatePlayer::camMin)
        .Field("camMax", &RelocatePlayer::camMax)
        .Field("relative", &RelocatePlayer::relative)
        .Field("nextDoor", &RelocatePlayer::nextDoor)
        .Field("score", &RelocatePlayer::score)
        .Operation("Relocate", &RelocatePlayer::Relocate);
  }

  void Relocate() {
    Engine::Audio().Play("Teleport");
    if (const auto runner = Player()) runner->Object().SetPosition(Destination(runner->Position2D()));
    if (const auto camera = Game().kzCam) BringCamera(*camera);
    if (score != 0) Game().currentLevel.AddScore(score);
    if (nextDoor) Run(WaitToEnableDoor());
  }

  // Looked up once.
  Engine::Ref<Vantor::Player> Player() {
    if (!player) player = Runner();
    return player;
  }

 private:
  static constexpr Vec2 UNSET{0, 0};
  static constexpr float COOL_DOWN = 0.5f, NEXT_DOOR_DELAY = 1;
  static constexpr float CAMERA_DEPTH = -193;

  void OnStart() override { Engine::SetShown(nextDoor, false); }

  void OnPlayerEnter() override {
    const auto runner = Player();
    if (!runner || runner->teleportTimer > 0) return;
    runner->teleportTimer = delay + COOL_DOWN;
    if (const auto camera = Game().kzCam) {
      if (camMin != UNSET) camera->m_minPos = camMin;
      if (camMax != UNSET) camera->m_maxPos = camMax;
    }
    if (right && !left) runner->MoveRight();
    if (left && !right) runner->MoveLeft();

    if (delay > 0) {
      Run(RelocateIn(runner, delay));
    } else {
      Relocate();
    }
  }

  Vec2 Destination(Vec2 from) const { return relative ? from + offset : offset; }

  void BringCamera(KzCamera& camera) const {
    if (stationaryCam && camPos == UNSET) return;
    if (stationaryCam) camera.m_minPos = camera.m_maxPos = camPos;
    const Vec2 place = stationaryCam ? camPos : Destination(camera.Position2D());
    camera.CutTo({place, CAMERA_DEPTH}, camera.Lead());
  }

  Engine::Routine RelocateIn(Engine::Ref<Vantor::Player> runner, float seconds) {
    runner->Hide();
    co_await Engine::Seconds(seconds);
    Relocate();
    if (runner) runner->Show();
  }

  Engine::Routine WaitToEnableDoor() {
    co_await Engine::Seconds(NEXT_DOOR_DELAY);
    Engine::SetShown(nextDoor, true);
  }

  Vec2 offset;
  bool relative = true;
  bool right = false, left = false;
  float delay = 0;
  bool stationaryCam = false;
  Vec2 camPos, camMin, camMax;
  Engine::Ref<Engine::SceneObject> nextDoor;
  int score = 0;
  Engine::Ref<Vantor::Player> player;
};

// Puts an object in a fixed place when anything at all enters.
class MoveObject final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<MoveObject>& schema) {
    schema.Field("obj", &MoveObject::obj).Field("newPosition", &MoveObject::newPosition);
  }

 private:
  void OnTriggerEnter(Engine::Collider&) override {
    if (obj) obj->SetPosition(newPosition);
  }

  Engine::Ref<Engine::SceneObject> obj;
  Vec3 newPosition;
};

// Once, puts the player `offset` from where he was when the scene started.
class FastForward final : public PlayerZone {
 public:
  static void Describe(Engine::Schema<FastForward>& schema) { schema.Field("offset", &FastForward::offset); }

 private:
  void OnStart() override { start = Game().player ? Game().player->Position() : Vec3(); }

  void OnPlayerEnter() override {
    if (!Game().player || std::exchange(done, true)) return;
    Game().player->SetPosition(start + Vec3(offset, 0));
    Engine::Audio().Play("Teleport");
  }

  Vec2 offset;
  Vec3 start;
  bool done = false;
};

}  // namespace
}  // namespace Builder

namespace Vantor {
namespace {

// Cuts to fixed places for the player and the camera, and holds him there for a beat.
class Teleport final : public Builder::PlayerZone {
 public:
  static void Describe(Engine::Schema<Teleport>& schema) {
    schema.Field("playerPosition", &Teleport::playerPosition)
        .Field("cameraPosition", &Teleport::cameraPosition);
  }

 private:
  static constexpr float HOLD_SECONDS = 0.15f;

  void OnStart() override {
    const auto camera = Game().camera;
    _camPosition = Vec3(cameraPosition, camera ? camera->Position().z : 0);
  }

  void OnPlayerEnter() override {
    if (Game().simplePlayer) Run(MovePlayer(Game().simplePlayer));
  }

  Engine::Routine MovePlayer(Engine::Ref<SimplePlayer> player) {
    player->Freeze();
    Engine::Audio().Play("Teleport");
    if (const auto camera = Game().camera) camera->Object().SetPosition(_camPosition);
    player->Object().SetPosition(playerPosition);
    co_await Engine::Seconds(HOLD_SECONDS);
    if (player) player->Unfreeze();
  }

  Vec2 playerPosition, cameraPosition;
  Vec3 _camPosition;  // With the camera's depth at the start.
};

// Carries the runner along the path on its object that is named `path`, and the camera along the one with
// "Camera" before that name. Without the second, the camera follows him as it always does.
class MoveAlongPath final : public Builder::PlayerZone {
 public:
  static void Describe(Engine::Schema<MoveAlongPath>& schema) {
    schema.Field("time", &MoveAlongPath::time, Engine::NotNegative())
        .Field("path", &MoveAlongPath::path)
        .Field("offset", &MoveAlongPath::offset)
        .Field("makeInvincible", &MoveAlongPath::makeInvincible)
        .Field("hidePlayer", &MoveAlongPath::hidePlayer)
        .Field("sound", &MoveAlongPath::sound)
        .Field("resetPath", &MoveAlongPath::resetPath)
        .Rule("expected a Path of that name on the same object",
              [](auto& ride) { return !ride.PointsOf(ride.path).empty(); })
        .Operation("ResetPath", &MoveAlongPath::ResetPath);
  }

  // Some seconds in, the paths move to where the object stands then, and a ride before that follows them
  // from the world's origin.
  Engine::Routine ResetPath() {
    co_await Engine::Seconds(RESET_DELAY);
    for (const auto& line : Object().GetAll<Engine::Path>()) {
      for (Vec2& point : line->points) point += Position2D() + offset;
    }
  }

 private:
  static constexpr float RESET_DELAY = 5;

  void OnStart() override {
    player = Game().player;
    triggerCollider = Get<Engine::Collider>();
    if (resetPath) Run(ResetPath());
  }

  void OnPlayerEnter() override {
    const auto runner = Runner();
    if (!runner) return;
    disableTime = time;
    riding = true;
    if (makeInvincible) runner->MakeInvincible();
    Engine::Audio().Play(sound);
    if (hidePlayer) runner->Hide();
    if (player) Run(Engine::MoveAlong(*player, PointsOf(path), time));
    if (const auto camera = Game().camera)
      Run(Engine::MoveAlong(camera->Object(), PointsOf("Camera" + path), time));
  }

  void OnUpdate() override {
    if (!riding) return;
    if (disableTime > 0) {
      disableTime -= DeltaTime();
      if (triggerCollider) triggerCollider->SetEnabled(false);
      return;
    }
    const auto runner = Runner();
    if (runner && hidePlayer) runner->Show();
    if (runner && makeInvincible) runner->MakeVincible(false);
    if (triggerCollider) triggerCollider->SetEnabled(true);
    disableTime = 0;
    riding = false;
  }

  std::vector<Vec2> PointsOf(const std::string& name) const {
    std::vector<Vec2> points;
    for (const auto& line : Object().GetAll<Engine::Path>()) {
      if (line->pathName == name) points = line->points;
    }
    return points;
  }

  float time = 0;
  std::string path;
  Vec2 offset;
  bool makeInvincible = false, hidePlayer = false;
  Engine::SoundName sound = "Slide";
  bool resetPath = true;  // The points come to count from the object and `offset`; otherwise from the origin.

  Engine::Ref<Engine::Collider> triggerCollider;
  // Counts the ride down. A ride that ends on 0 exactly, or lasts no time, ends all the same.
  float disableTime = 0;
  bool riding = false;
  Engine::Ref<Engine::SceneObject> player;
};

}  // namespace
}  // namespace Vantor

void RegisterRelocation(Engine::Registry& registry) {
  registry.Add<Builder::FastForward>("Builder::FastForward");
  registry.Add<Builder::MoveObject>("Builder::MoveObject");
  registry.Add<Builder::RelocatePlayer>("Builder::RelocatePlayer");
  registry.Add<Vantor::MoveAlongPath>("Vantor::MoveAlongPath");
  registry.Add<Vantor::Teleport>("Vantor::Teleport");
}
