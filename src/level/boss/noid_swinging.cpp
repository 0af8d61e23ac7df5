#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/set_shown.h"
#include "level/boss/components.h"
#include "level/boss/noid.h"
#include "player/player.h"

namespace Builder {
namespace {

using Engine::Audio;
using Vantor::Game;

// The villain on his swing. Touching him hurts while his laser is out, and otherwise is a hit; each touch
// after the last hit finishes him again, and opens the way out again.
class NoidSwinging final : public Engine::Component, public Vantor::ITriggerable {
 public:
  static void Describe(Engine::Schema<NoidSwinging>& schema) {
    using Self = NoidSwinging;
    schema.Field("timing", &Self::timing, Engine::Positive())
        .Field("triggerTiming", &Self::triggerTiming, Engine::Positive())
        .Field("laser", &Self::laser)
        .Field("endPoint", &Self::endPoint)
        .Field("hits", &Self::hits, Engine::NotNegative())
        .Rule("expected an Animator and a sprite",
              [](const Self& self) {
                return self.Get<Engine::Animator>() && self.Get<Engine::SpriteRenderer>();
              })
        .Operation("Trigger", &Self::Trigger);
  }

  void Trigger() override {
    ready = true;
    Audio().Play("Laugh");
    anim->SetTrigger("Ready");
  }

  Engine::Ref<Vantor::Player> Player() {
    if (!player) player = Game().playerScript;
    return player;
  }

 private:
  static constexpr float HIT_COOLDOWN = 0.5f;
  static constexpr float PUSH_THROUGH = 100;
  static constexpr int HIT_POINTS = 100, DEATH_POINTS = 600;

  void OnStart() override {
    _timing = timing;
    _triggerTiming = triggerTiming;
    anim = Get<Engine::Animator>();
    sprite = Get<Engine::SpriteRenderer>();
    bossColor = {sprite->color.r, 1, 1, 1};
    sprite->color = bossColor;
  }

  void OnUpdate() override {
    if (!ready || hits <= 0) return;
    timing -= DeltaTime();
    triggerTiming -= DeltaTime();
    resetTimer -= DeltaTime();
    if (timing < 0) {
      // The turn is written as a flat scale, so the depth scale goes to 0 with it.
      Object().SetLocalScale(Object().LocalScale() * Engine::Vec3(-1, 1, 0));
      timing = _timing;
    }
    if (triggerTiming < 0) {
      triggerTiming = _triggerTiming;
      Audio().Play("NoidLaser");
      anim->SetTrigger("Attack");
    }
  }

  void OnTriggerEnter(Engine::Collider& other) override {
    if (!other.HasTag(Tags::PLAYER) || !Player()) return;
    if (laser && laser->Active()) return player->Kill(true, false);
    if (hits <= 0) {
      Run(Die());
    } else if (resetTimer <= 0) {
      TakeHit();
    }
  }

  // The runner is put through him, on the side he was running to.
  void OnLateUpdate() override {
    if (bounceBack == 0) return;
    if (Player()) player->Object().SetPosition(Engine::Vec2(Position().x - bounceBack, Position().y));
    bounceBack = 0;
  }

  // The cool-down runs only while he swings.
  void TakeHit() {
    --hits;
    resetTimer = HIT_COOLDOWN;
    triggerTiming = _triggerTiming;
    anim->SetTrigger("Hit");
    Game().currentLevel.AddScore(HIT_POINTS);
    Audio().Play("Small Explosion");
    Engine::Color& color = sprite->color;
    color.a *= 0.875f;
    color.g -= color.a / 8;
    color.b -= color.a / 8;

    if (player->MovingLeft()) {
      bounceBack = PUSH_THROUGH;
    } else if (player->MovingRight()) {
      bounceBack = -PUSH_THROUGH;
    }
  }

  Engine::Routine Die() {
    anim->SetTrigger("Die");
    Audio().Play("Turbo");
    co_await Engine::Seconds(3);
    Engine::SetShown(endPoint, true);
    Audio().Play("Open");
    Game().currentLevel.AddScore(DEATH_POINTS);
    Object().Destroy(3);
  }

  // Seconds to the next turn and to the next attack; the periods are kept at start.
  float timing = 1, triggerTiming = 1;
  float _timing = 0, _triggerTiming = 0;
  Engine::Ref<Engine::SceneObject> laser, endPoint;
  int hits = 4;

  Engine::Ref<Engine::Animator> anim;
  bool ready = false;
  Engine::Ref<Vantor::Player> player;
  // Where the runner is put beside him, late in the frame of a hit.
  float bounceBack = 0;
  float resetTimer = 0;
  Engine::Ref<Engine::SpriteRenderer> sprite;
  Engine::Color bossColor;
};

}  // namespace
}  // namespace Builder

void RegisterNoidSwinging(Engine::Registry& registry) {
  registry.Add<Builder::NoidSwinging>("Builder::NoidSwinging");
}
