/*
 * Runs a repeating shot through pause, launch, climb, hang and fall. OnUpdate picks the phase each
 * frame from pause, firing, flipped and the height above originalPosition: Fire starts a shot,
 * Turn marks the peak, and Land clears the flags and reloads the pause. The velocity, pause and
 * hang fields change along the way, so OnWake keeps their scene values for reloading.
 */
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
        .Field("nearPlayer", &Self::nearPlayer)
        .Field("initialPause", &Self::initialPause);
  }

 private:
  static constexpr float GROWTH = 9.8f;  // Of its speed, in a second.
  static constexpr float FLIP_SECONDS = 0.2f;

  void OnWake() override {
    anim = Get<Engine::Animator>();
    kz = Get<Vantor::KillZone>();
    r = Get<Engine::SpriteRenderer>();
    _pause = pause;
    _velocity = velocity;
    _hang = hang;
  }

  void OnUpdate() override {
    // Tested ahead of everything else, so a shot stops in mid-air while the player is out of
    // range, and both pauses stand still.
    if (nearPlayer > 0 && !NearPlayer(nearPlayer)) return;
    if (initialPause > 0) {
      initialPause -= DeltaTime();
      return;
    }
    if (pause > 0) return Rest();
    if (r && hideOnPause) r->SetEnabled(true);
    // Follows the hideOnPause line so that a rising shot stays hidden; its kill zone is disabled
    // as well until Turn reveals both.
    if (hideOnUp && !flipped) Reveal(false);
    if (!firing) Fire();
    firing = true;
    if (kz && killOnActive) kz->active = true;

    const float height = Position().y;
    // With a base at 100 and a distance of 50 it climbs while at or below 150, so the peak lies up
    // to one step past that.
    if (height <= originalPosition.y + distance && !flipped) {
      Climb(1);
      if (r && flip) r->flipY = false;
    } else if (height > originalPosition.y) {
      if (!flipped) return Turn();
      if (hang > 0) {
        hang -= DeltaTime();
      } else {
        Climb(-1);
      }
    } else {
      Land();
    }
  }

  void Rest() {
    if (firing) return;
    if (kz && killOnActive) kz->active = false;
    pause -= DeltaTime();
    if (r && hideOnPause) r->SetEnabled(false);
  }

  void Fire() {
    // The base is taken at the first shot, so whatever moves the object before then moves the base
    // too.
    if (originalPosition == Engine::Vec3()) originalPosition = Position();
    if (anim) anim->SetTrigger("Fire");
    ShowOpen(true);
    PlayIfInView("Throw");
    Object().SetPosition(originalPosition);
  }

  // Its speed grows as it goes, up or down.
  void Climb(float direction) {
    // Growth is proportional, so velocity must start above 0. From 10, a frame of 0.02 seconds
    // makes it 11.96 and moves the object by about 0.24.
    velocity += velocity * GROWTH * DeltaTime();
    Object().Move({0, direction * velocity * DeltaTime()});
  }

  void Turn() {
    flipped = true;
    // The fall starts slow again instead of carrying on at the climb's final speed.
    velocity = _velocity;
    hang = _hang;
    if (hideOnUp) Reveal(true);
    Run(FlipSoon());
  }

  void Land() {
    if (flipped) {
      if (r && flip) r->flipY = false;
      flipped = false;
      if (anim) anim->SetTrigger("Fall");
      ShowOpen(false);
    }
    velocity = _velocity;
    // Undoes the overshoot of the last falling step, so repeated shots don't drift.
    Object().SetPosition(originalPosition);
    firing = false;
    pause = _pause;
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
  float nearPlayer = 0;  // How near the player must come before it starts; 0 is always awake.
  bool killOnActive = true, flip = true, hideOnPause = false, hideOnUp = false;
  Engine::Ref<Engine::SceneObject> open, closed;

  Engine::Ref<Engine::Animator> anim;
  Engine::Ref<Vantor::KillZone> kz;
  Engine::Ref<Engine::SpriteRenderer> r;
  float _pause = 0, _velocity = 0, _hang = 0;
  bool firing = false, flipped = false;
  Engine::Vec3 originalPosition;
};

}  // namespace
}  // namespace Builder

void RegisterLaunchers(Engine::Registry& registry) { registry.Add<Builder::UpAndDown>("Builder::UpAndDown"); }
