// Heavy things that come down on a schedule of their own.

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "level/base.h"
#include "level/enemies/figure.h"
#include "level/enemy.h"
#include "level/hazards/components.h"
#include "player/player.h"

namespace Builder {
namespace {

using ObjectRef = Engine::Ref<Engine::SceneObject>;

// Lifts slowly, rests, and drops fast. It also crushes a player who rides it to the top.
class Crank final : public Base {
 public:
  static void Describe(Engine::Schema<Crank>& schema) {
    schema.Field("liftPoint", &Crank::liftPoint, Engine::NotNegative())
        .Field("liftSpeed", &Crank::liftSpeed, Engine::Positive())
        .Field("dropSpeed", &Crank::dropSpeed, Engine::Positive())
        .Field("pause", &Crank::pause, Engine::NotNegative())
        .Field("pauseTop", &Crank::pauseTop, Engine::NotNegative())
        .Field("killOnDownOnly", &Crank::killOnDownOnly)
        .Field("killThing", &Crank::killThing)
        .Field("ground", &Crank::ground)
        .Field("shake", &Crank::shake)
        .Field("headroom", &Crank::headroom);
  }

 private:
  static constexpr float SHAKE_TIME = 0.5f, SHAKE_STRENGTH = 15, SHAKE_RANDOMNESS = 60;
  static constexpr int SHAKE_VIBRATO = 30;
  // The crush is measured to the runner's waist, since his origin is level with what he stands on.
  static constexpr float WAIST = 75;

  void OnStart() override {
    Base::OnStart();
    dropPoint = Position().y;
    _pause = pause;
    _pauseTop = pauseTop;
    liftPoint += dropPoint;
  }

  void OnUpdate() override {
    Crush();
    pause -= DeltaTime();
    if (atTop) return RestAtTop();
    if (pause > 0) return Arm(false);

    shook = false;
    pauseTop = _pauseTop;
    const float y = Position().y;
    if (dropping && y > dropPoint) {
      Arm(true);
      Object().SetY(y - dropSpeed * DeltaTime());
    } else if (!dropping && y < liftPoint) {
      Object().SetY(y + liftSpeed * DeltaTime());
      Arm(false);
    } else {
      // The move is over: it rests, at the top only where it can be seen.
      Object().SetY(std::clamp(y, dropPoint, liftPoint));
      if (NearView()) dropping ? Engine::Audio().Play("Bump") : void(atTop = true);
      dropping = !dropping;
      pause = _pause;
    }
  }

  void RestAtTop() {
    pauseTop -= DeltaTime();
    if (pauseTop <= SHAKE_TIME && shake && !std::exchange(shook, true)) {
      const Engine::Vec3 strength(SHAKE_STRENGTH, SHAKE_STRENGTH, 0);
      Run(Engine::ShakePosition(&Object(), SHAKE_TIME, strength, SHAKE_VIBRATO, SHAKE_RANDOMNESS));
    }
    if (pauseTop <= 0) atTop = false;
  }

  // One who rides it to the top is crushed against what is above.
  void Crush() {
    if (!play || !ground || Position().y < liftPoint - headroom) return;
    const Engine::Rect deck = ground->Bounds();
    const Engine::Vec2 rider = play->Position2D() + Engine::Vec2(0, WAIST);
    if (deck.min.x < rider.x && rider.x < deck.max.x && deck.max.y < rider.y &&
        rider.y < deck.max.y + headroom)
      play->Kill(true, true);
  }

  void Arm(bool armed) {
    if (killOnDownOnly && killThing) killThing->SetEnabled(armed);
  }

  // Above where it starts, and from its start the top.
  float liftPoint = 300;
  float liftSpeed = 100, dropSpeed = 2000;
  // After each move, counted down; and at the top, side by side with that.
  float pause = 1, pauseTop = 0;
  bool killOnDownOnly = false;
  bool shake = false;
  float headroom = 100;
  Engine::Ref<Engine::Collider> killThing, ground;

  float dropPoint = 0;
  float _pause = 0, _pauseTop = 0;
  bool dropping = false, atTop = false, shook = false;
};

// Takes one drip from point to point, and drops it from each after a pause. It hurts only as it drops.
class DropPattern final : public Base {
 public:
  static void Describe(Engine::Schema<DropPattern>& schema) {
    using Self = DropPattern;
    schema.Field("waitForTrigger", &Self::waitForTrigger)
        .Field("drip", &Self::drip)
        .Field("dropSpeed", &Self::dropSpeed, Engine::Positive())
        .Field("distance", &Self::distance)
        .Field("pauses", &Self::pauses)
        .Field("relocationPoints", &Self::relocationPoints)
        .Field("cycle", &Self::cycle)
        .Rule("needs a `drip`", [](const Self& self) { return static_cast<bool>(self.drip); })
        .Rule("needs one pause for each point, and at least one point",
              [](const Self& self) {
                return !self.pauses.empty() && self.pauses.size() == self.relocationPoints.size();
              })
        .Operation("Begin", &Self::Begin)
        .Operation("SetCurrent", &Self::SetCurrent);
  }

  void Begin() {
    if (std::exchange(begun, true)) return;
    SetCurrent(0);
    // Every drop ends at the height at which the first does.
    stopPoint = drip->LocalPosition().y - distance;
  }

  // Puts the drip on a point, to pause there and drop from it.
  void SetCurrent(int number) {
    if (number < 0 || number >= static_cast<int>(pauses.size())) return;
    current = number;
    currentPause = pauses[static_cast<size_t>(number)];
    drip->SetLocalPosition(firstLocation + relocationPoints[static_cast<size_t>(number)]);
  }

 private:
  void OnWake() override { firstLocation = drip->LocalPosition(); }

  void OnStart() override {
    if (!waitForTrigger) Begin();
  }

  void OnTriggerEnter(Engine::Collider& other) override {
    if (waitForTrigger && other.HasTag(Tags::PLAYER)) Begin();
  }

  void OnUpdate() override {
    if (!begun) return;
    const auto anim = drip->Get<Engine::Animator>();
    const auto kz = drip->Get<Vantor::KillZone>();
    currentPause -= DeltaTime();
    SetAnimatorBool(anim, "Pause", true);
    if (kz) kz->Disable();
    if (currentPause > 0) return;
    if (drip->LocalPosition().y > stopPoint) {
      if (kz) kz->Activate();
      SetAnimatorBool(anim, "Unpause", true);
      drip->SetLocalPosition(drip->LocalPosition() - Engine::Vec3(0, dropSpeed * DeltaTime(), 0));
    } else if (current + 1 < static_cast<int>(pauses.size())) {
      SetCurrent(current + 1);
    } else if (cycle) {
      SetCurrent(0);
    } else {
      begun = false;
    }
  }

  bool waitForTrigger = false;
  ObjectRef drip;
  float dropSpeed = 600, distance = 0;
  std::vector<float> pauses;
  // From where the drip starts.
  std::vector<Engine::Vec2> relocationPoints;
  bool cycle = false;

  Engine::Vec2 firstLocation;
  int current = 0;
  bool begun = false;
  float currentPause = 0, stopPoint = 0;
};

// Falls straight down once it is told to, and is then cleared away.
class Dropper final : public Base {
 public:
  static void Describe(Engine::Schema<Dropper>& schema) {
    schema.Field("falling", &Dropper::falling)
        .Field("speed", &Dropper::speed)
        .Field("fallTime", &Dropper::fallTime)
        .Operation("Drop", &Dropper::Drop);
  }

  void Drop(const Engine::SoundName& sound) {
    falling = true;
    PlayIfInView(sound);
  }

 private:
  void OnUpdate() override {
    if (!falling) return;
    Object().Move({0, -speed * DeltaTime()});
    fallTime -= DeltaTime();
    if (fallTime <= 0) Object().Destroy();
  }

  bool falling = false;
  float speed = 300, fallTime = 3;
};

// An area that lets its pieces fall one after another. Without a list of them, they are its children.
class FallingChildren final : public Base {
 public:
  static void Describe(Engine::Schema<FallingChildren>& schema) {
    schema.Field("initialDelay", &FallingChildren::initialDelay)
        .Field("fallFrequency", &FallingChildren::fallFrequency, Engine::NotNegative())
        .Field("pieces", &FallingChildren::pieces);
  }

 private:
  void OnStart() override {
    _fallFrequency = fallFrequency;
    for (const ObjectRef& piece : pieces) drops.push_back(piece ? piece->Get<Dropper>() : nullptr);
  }

  void OnTriggerEnter(Engine::Collider& other) override {
    if (other.HasTag(Tags::PLAYER)) ready = true;
  }

  // A piece without a dropper takes its turn, and nothing falls.
  void OnUpdate() override {
    if (!ready || initialDelay > 0 || index >= drops.size()) {
      initialDelay -= DeltaTime();
      return;
    }
    fallFrequency -= DeltaTime();
    if (fallFrequency > 0) return;
    if (drops[index]) drops[index]->Drop({});
    fallFrequency = _fallFrequency;
    ++index;
  }

  // From the start of the scene, not from the player's coming.
  float initialDelay = 1;
  // Counts down to the next piece; its scene value, kept in `_fallFrequency`, is the period.
  float fallFrequency = 0.5f;
  std::vector<ObjectRef> pieces;

  std::vector<Engine::Ref<Dropper>> drops;
  float _fallFrequency = 0;
  size_t index = 0;
  bool ready = false;
};

// A ball that its body bounces. As it first comes into view it is put back where it was early on, so that it
// is met at a known point of its bounce.
class MadBall final : public Base {
 public:
  enum class Balls { BigEye = 1, Stitch, Wombix, BeachBall };

  static void Describe(Engine::Schema<MadBall>& schema) {
    schema.Field("ball", &MadBall::ball)
        .Field("right", &MadBall::right)
        .Field("delay", &MadBall::delay)
        .Field("contacts", &MadBall::contacts);
  }

 private:
  static constexpr float RECORDING_TIME = 1;

  void OnWake() override {
    pos = Position2D();
    if (ball == Balls::BeachBall) return;
    SetAnimatorNumber(Get<Engine::Animator>(), "Ball", static_cast<float>(ball));
    SetAnimatorBool(Get<Engine::Animator>(), "Right", right);
  }

  void OnUpdate() override {
    delay -= DeltaTime();
    if (-RECORDING_TIME < delay && delay <= 0) pos = Position2D();
    if (started || !AboveView()) return;
    started = true;
    Object().SetPosition(pos);
  }

  void OnTriggerEnter(Engine::Collider& other) override {
    if (contacts && other.HasTag(Tags::PLAYER)) started = false;
  }

  void OnCollisionEnter(const Engine::Collision& collision) override {
    if (contacts) TryKill(collision.other);
  }

  Balls ball = Balls::BeachBall;
  bool right = false;
  float delay = 1;
  // The player's touch puts it back, and a collision with him kills. Otherwise a kill zone does the hurting.
  bool contacts = false;

  Engine::Vec2 pos;
  bool started = false;
};

}  // namespace
}  // namespace Builder

void RegisterCrushers(Engine::Registry& registry) {
  registry.Add<Builder::Crank>("Builder::Crank");
  registry.Add<Builder::DropPattern>("Builder::DropPattern");
  registry.Add<Builder::Dropper>("Builder::Dropper");
  registry.Add<Builder::FallingChildren>("Builder::FallingChildren");
  registry.Add<Builder::MadBall>("Builder::MadBall");
}
