// The arcade game of 1981: waves of aliens, and the ship under them.

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "level/base.h"
#include "minigames/components.h"
#include "minigames/minigame_player.h"
#include "ui/text_writer.h"

using Engine::Audio;
using Engine::Ref;
using Engine::Seconds;

namespace {

// The number of the wave last made. A wave's aliens wake before it is raised, so they go by the wave before
// theirs, and the first wave of a scene by the last one of the scene before.
struct WaveCount {
  int visits = 1;
};

// A row that steps sideways, drops back to its first column after each sweep, and keeps speeding up.
class MarchingRow : public Builder::Base {
 public:
  static void Describe(Engine::Schema<MarchingRow>& schema) {
    schema.Field("initialDelay", &MarchingRow::initialDelay)
        .Field("stompDelay", &MarchingRow::stompDelay)
        .Field("stompDistance", &MarchingRow::stompDistance)
        .Field("stompLimit", &MarchingRow::stompLimit, Engine::Positive())
        .Field("speedMultiplier", &MarchingRow::speedMultiplier, Engine::Positive())
        .Field("speedDelay", &MarchingRow::speedDelay)
        .Field("invaderType", &MarchingRow::invaderType)
        .Operation("Stomp", &MarchingRow::Stomp);
  }

  void Ready() override {
    constexpr int TYPES = 33;
    if (invaderType == 0) invaderType = Engine::Random().Range(1, TYPES + 1);
    _startX = Position().x;
    for (const auto& animator : Object().GetAllInChildren<Engine::Animator>())
      animator->SetInteger("Type", invaderType);
  }

  void Stomp() {
    if (--_limit > 0) {
      StepTo(Position2D() + Engine::Vec2(heading * stompDistance.x, 0));
    } else {
      StepTo({_startX, Position().y - stompDistance.y});
      _limit = stompLimit;
    }
    Audio().Play("Movement");
  }

  int invaderType = 0;  // 0 picks one.
  float speedDelay = 5;

 protected:
  explicit MarchingRow(float heading) : heading(heading) {}

  // The clocks of its steps and speed-ups, and its count of steps.
  void ReadyClocks() {
    _delay = stompDelay;
    _limit = stompLimit;
    _speedDelay = speedDelay;
  }

  virtual void StepTo(Engine::Vec2 next) { Object().SetPosition(Engine::Vec3(next, Position().z)); }

 private:
  virtual bool MayMarch() { return true; }

  void OnUpdate() final {
    initialDelay -= DeltaTime();
    if (initialDelay > 0 || !MayMarch()) return;
    _delay -= DeltaTime();
    _speedDelay -= DeltaTime();
    if (_delay <= 0) {
      Stomp();
      _delay = stompDelay;
    }
    if (_speedDelay <= 0) {
      stompDelay /= speedMultiplier;
      _delay /= speedMultiplier;
      _speedDelay = speedDelay;
    }
  }

  float initialDelay = 3, stompDelay = 1;
  Engine::Vec2 stompDistance{20, 40};
  int stompLimit = 10;
  float speedMultiplier = 1.25f;

  float heading;
  float _delay = 0, _startX = 0, _speedDelay = 0;
  int _limit = 0;
};

}  // namespace

namespace Builder {
namespace {

// The row as a level places it: it marches left, and only while it is in view.
class Invaders final : public MarchingRow {
 public:
  Invaders() : MarchingRow(-1) {}

 private:
  void OnStart() override {
    ReadyClocks();
    ReadyIn(1);
  }
  bool MayMarch() override { return NotWaiting() && InView(); }
  void StepTo(Engine::Vec2 next) override {
    newPos = next;
    MarchingRow::StepTo(newPos);
  }

  Engine::Vec2 newPos;  // Where its step takes it.
};

}  // namespace
}  // namespace Builder

namespace Vantor {
namespace {

class AllInvaders;

// One alien. Some fire, more of them in later waves.
class Invader final : public Engine::Component {
 public:
  // The kinds of alien. Their looks come from their row's "Type".
  enum class Aliens { Tie = 0, Dog = 1, Fly = 3, Machine = 4 };

  // In tenths, those that do not.
  static int PercentFiring() {
    const int wave = Engine::Use<WaveCount>().visits;
    return wave < 5 ? 6 : wave < 8 ? 4 : 1;
  }

  void Die() {
    // It goes on firing through its dying second, as its looks show it dying.
    dead = true;
    Game().currentLevel.AddScore(score);
    if (animator) animator->SetBool("Dead", true);
    Audio().Play("Small Explosion");
    Object().Destroy(1);
  }

  int score = 0;

 private:
  static constexpr float LANDING_HEIGHT = 100;

  void OnWake() override;

  void OnUpdate() override {
    if (!killer) return;
    if (_delay <= 0) {
      bullet = Engine::Scenes().Instantiate("Bullet", Position());
      bullet->SetActive(true);
      Audio().Play("Laser");
      _delay = delay;
    } else {
      _delay -= DeltaTime();
    }
    const auto ship = Game().simplePlayer;
    if (ship && ship->Position().y >= Position().y - LANDING_HEIGHT) Game().KillPlayer(true);
  }

  void OnTriggerEnter(Engine::Collider& other) override {
    if (other.HasTag(Tags::PROJECTILE)) {
      // A shot that reaches it while it is dying passes on.
      if (dead) return;
      Die();
      other.Object().SetActive(false);
      other.Object().Destroy();
    } else if (other.HasTag(Tags::PLAYER) || other.HasTag(Tags::GROUND)) {
      Game().KillPlayer(true);
    }
  }

  Ref<Engine::Animator> animator;
  Ref<AllInvaders> all;
  Ref<Engine::SceneObject> bullet;  // Its last shot.
  float delay = 0, _delay = 0;
  bool killer = false, dead = false;
};

// One row of a wave; its children are its aliens.
class InvaderSet final : public MarchingRow {
 public:
  InvaderSet() : MarchingRow(1) {}
  static void Describe(Engine::Schema<InvaderSet>& schema) {
    schema.Inherit<MarchingRow>().Field("score", &InvaderSet::score);
  }

 private:
  void OnStart() override {
    Ready();
    ReadyClocks();
    for (const auto& invader : Object().GetAllInChildren<Invader>()) invader->score = score;
  }

  int score = 10;
};

class InvaderSetup;

// One wave, which asks for the next when it is cleared.
class AllInvaders final : public Engine::Component {
 public:
  void Reset() {
    player = Game().simplePlayer;
    const int wave = Engine::Use<WaveCount>().visits;
    writer = panel ? panel->GetInChildren<TextWriter>() : nullptr;
    if (writer) writer->Rewrite(wave == 1 ? "SPACE CADET" : fmt::format("NEW WAVE {}", wave));
    invaderSets = Object().GetAllInChildren<InvaderSet>();
    int type = wave * 4 - 3;
    for (const auto& row : invaderSets) {
      row->invaderType = type++;
      row->speedDelay -= 0.5f * static_cast<float>(wave);
    }
    Run(CheckEndLevel());
  }

  bool KilledAll() const {
    return std::ranges::all_of(invaderSets, [](const auto& row) { return row->Object().ChildCount() == 0; });
  }

  Ref<Engine::SceneObject> panel;
  Ref<InvaderSetup> invaderSetup;

 private:
  Engine::Routine CheckEndLevel();
  void EndLevel();

  Ref<SimplePlayer> player;
  Ref<TextWriter> writer;
  std::vector<Ref<InvaderSet>> invaderSets;
};

// Makes one wave after another.
class InvaderSetup final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<InvaderSetup>& schema) {
    schema.Field("panel", &InvaderSetup::panel)
        .Field("waveTemplate", &InvaderSetup::waveTemplate)
        .Rule("expected a waveTemplate", [](auto& self) { return bool(self.waveTemplate); })
        .Operation("Setup", &InvaderSetup::Setup);
  }

  Engine::Routine Setup() {
    if (invaderGO) invaderGO->Destroy();
    invaderGO = Engine::Scenes().Instantiate(waveTemplate, Object());
    Engine::Use<WaveCount>().visits = ++visits;
    invaders = invaderGO->Get<AllInvaders>();
    invaders->panel = panel;
    invaders->invaderSetup = this;
    invaders->Reset();
    co_await Seconds(1);
    Audio().Play("Teleport");
  }

 private:
  void OnStart() override {
    Audio().Play("Spawn");
    Run(Setup());
  }

  Ref<Engine::SceneObject> panel;
  Engine::Template waveTemplate;

  Ref<Engine::SceneObject> invaderGO;
  Ref<AllInvaders> invaders;
  int visits = 0;
};

void Invader::OnWake() {
  all = Object().GetInParents<AllInvaders>();
  animator = Get<Engine::Animator>();
  killer = PercentFiring() < Engine::Random().Range(0, 10);
  if (killer) delay = _delay = static_cast<float>(Engine::Random().Range(5, 10));
}

Engine::Routine AllInvaders::CheckEndLevel() {
  constexpr float SHORTEST_WAVE = 15;
  co_await Seconds(SHORTEST_WAVE);
  while (!KilledAll()) co_await Seconds(0.5f);
  EndLevel();
}

void AllInvaders::EndLevel() {
  Audio().Play("Level End");
  invaderSetup->Run(invaderSetup->Setup());
}

// The ship, which fires upward; it keeps firing while Space is held.
class LeftRightPlayer final : public ShuttlingPlayer {
 public:
  static void Describe(Engine::Schema<LeftRightPlayer>& schema) {
    schema.Inherit<ShuttlingPlayer>()
        .Field("bullet", &LeftRightPlayer::bullet)
        .Field("fireOffset", &LeftRightPlayer::fireOffset)
        .Field("fireDelay", &LeftRightPlayer::fireDelay)
        .Rule("expected a bullet", [](auto& self) { return bool(self.bullet); })
        .Operation("Fire", &LeftRightPlayer::Fire);
  }

  void Shoot() override {
    if (fireDelay <= 0) Fire();
  }

  void Fire() {
    Engine::Scenes().Instantiate(bullet, Position2D() + fireOffset);
    fireDelay = _fireDelay;
    Audio().Play("Laser");
  }

 private:
  // The first shot may go at once.
  void OnStart() override {
    ShuttlingPlayer::OnStart();
    direction = 0;
    newPosition = {};
    _fireDelay = fireDelay;
    fireDelay = 0;
  }

  void OnUpdate() override {
    if (Engine::Input().Held(Engine::Key::Space)) Shoot();
    ShuttlingPlayer::OnUpdate();
    fireDelay -= DeltaTime();
  }

  Engine::Template bullet;
  Engine::Vec2 fireOffset;
  float fireDelay = 1;  // Set, the time between shots; in play, the time to the next.

  float _fireDelay = 1;
};

}  // namespace
}  // namespace Vantor

void RegisterInvaderGame(Engine::Registry& registry) {
  registry.Add<Builder::Invaders>("Builder::Invaders");
  registry.Add<Vantor::AllInvaders>("Vantor::AllInvaders");
  registry.Add<Vantor::Invader>("Vantor::Invader");
  registry.Add<Vantor::InvaderSet>("Vantor::InvaderSet");
  registry.Add<Vantor::InvaderSetup>("Vantor::InvaderSetup");
  registry.Add<Vantor::LeftRightPlayer>("Vantor::LeftRightPlayer");
}
