#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "level/base.h"
#include "level/enemy.h"
#include "level/movers/components.h"

namespace Builder {
namespace {

// A launcher's shot: it rests at its base, shoots up ever faster, hangs, and falls back.
class UpAndDown final : public Base {
 public:
  static void Describe(Engine::Schema<UpAndDown>& schema) {
    using Self = UpAndDown;
    schema.Field("velocity", &Self::velocity, Engine::Positive())
        .Field("distance", &Self::distance)
        .Field("pause", &Self::pause)
        .Field("killOnActive", &Self::killOnActive)
        .Field("hang", &Self::hang)
        .Field("open", &Self::open)
        .Field("closed", &Self::closed)
        .Field("flip", &Self::flip)
        .Field("hideOnPause", &Self::hideOnPause)
        .Field("hideOnUp", &Self::hideOnUp)
        .Field("nearPlayer", &Self::wakingDistance)
        .Field("initialPause", &Self::initialPause);
  }

 private:
  static constexpr float GROWTH = 9.8f;  // Of its speed, in a second.
  static constexpr float FLIP_SECONDS = 0.2f;

  void OnStart() override {
    anim = Get<Engine::Animator>();
    kz = Get<Vantor::KillZone>();
    r = Get<Engine::SpriteRenderer>();
    Run(Work());
  }

  Engine::Routine Work() {
    Rest();
    while (wakingDistance > 0 && !NearPlayer(wakingDistance)) co_await Engine::NextFrame();
    if (initialPause > 0) co_await Engine::Seconds(initialPause);
    co_await Engine::Seconds(pause);
    const Engine::Vec3 base = Position();
    for (;;) {
      Fire();
      co_await Travel(base.y + distance);
      if (hideOnUp) Reveal(true);
      Run(FlipSoon());
      co_await Engine::Seconds(hang);
      co_await Travel(base.y);

      Object().SetPosition(base);
      if (anim) anim->SetTrigger("Fall");
      ShowOpen(false);
      Rest();
      co_await Engine::Seconds(pause);
    }
  }

  void Rest() {
    if (r && flip) r->flipY = false;
    if (r && hideOnPause) r->SetEnabled(false);
    if (kz && killOnActive) kz->active = false;
  }

  void Fire() {
    if (r && hideOnPause) r->SetEnabled(true);
    if (hideOnUp) Reveal(false);
    if (anim) anim->SetTrigger("Fire");
    ShowOpen(true);
    PlayIfInView("Throw");
    if (kz && killOnActive) kz->active = true;
  }

  Engine::Routine Travel(float height) {
    const float direction = Engine::Sign(height - Position().y);
    for (float speed = velocity; (height - Position().y) * direction > 0;) {
      speed += speed * GROWTH * DeltaTime();
      Object().Move({0, direction * speed * DeltaTime()});
      co_await Engine::NextFrame();
    }
  }

  Engine::Routine FlipSoon() {
    co_await Engine::Seconds(FLIP_SECONDS);
    if (r && flip) r->flipY = true;
  }

  void Reveal(bool shown) {
    if (r) r->SetEnabled(shown);
    if (kz) kz->SetEnabled(shown);
  }

  void ShowOpen(bool isOpen) {
    if (!open || !closed) return;
    open->SetActive(isOpen);
    closed->SetActive(!isOpen);
  }

  float velocity = 10, distance = 50;
  float pause = 3, hang = 0.25f, initialPause = 0;
  float wakingDistance = 0;  // 0 is always awake.
  bool killOnActive = true, flip = true, hideOnPause = false, hideOnUp = false;
  Engine::Ref<Engine::SceneObject> open, closed;

  Engine::Ref<Engine::Animator> anim;
  Engine::Ref<Vantor::KillZone> kz;
  Engine::Ref<Engine::SpriteRenderer> r;
};

}  // namespace
}  // namespace Builder

void RegisterLaunchers(Engine::Registry& registry) { registry.Add<Builder::UpAndDown>("Builder::UpAndDown"); }
