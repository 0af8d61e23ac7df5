/*
 * Runs an enemy that pops out and hides on a timer. OnStart launches Lurk, an endless routine that
 * flips `striking` together with the sprite and the animation, while the trigger callbacks all go
 * to Touch, which reads that flag. As contacts that last are passed on too, a player already
 * standing there when it pops out is still hit.
 */
#include "level/enemies/mole.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite_renderer.h"
#include "level/enemies/figure.h"

namespace Vantor {
namespace {

constexpr const char* POP_SOUND = "Spikes";
constexpr float HIDING_PITCH = 0.5f;

}  // namespace

void Mole::Describe(Engine::Schema<Mole>& schema) {
  schema.Inherit<Enemy>()
      .Field("type", &Mole::type)
      .Field("pause", &Mole::pause, Engine::NotNegative())
      .Field("strike", &Mole::strike, Engine::NotNegative());
}

void Mole::OnStart() {
  Enemy::OnStart();
  animator = Get<Engine::Animator>();
  // The animator gets the enumerator's position as a number, so Droid2 is 2 and reordering the
  // list changes the art asked for.
  Builder::SetAnimatorNumber(animator, "Type", static_cast<float>(type));
  Run(Lurk());
}

Engine::Routine Mole::Lurk() {
  while (true) {
    SetStriking(false);
    co_await Engine::Seconds(pause);
    SetStriking(true);
    PlayIfInView(POP_SOUND);
    co_await Engine::Seconds(strike);
    co_await Engine::NextFrame();
    // The same sound at half pitch marks the way back; the loop then hides it in the same step.
    if (InView()) Engine::Audio().Play(POP_SOUND, 1, HIDING_PITCH);
  }
}

void Mole::SetStriking(bool out) {
  striking = out;
  Builder::SetAnimatorBool(animator, "Pop", out);
  if (const auto sprite = Get<Engine::SpriteRenderer>()) sprite->SetEnabled(out);
}

void Mole::Touch(const Engine::Collider& other) {
  if (striking) TryKill(true, other);
}

}  // namespace Vantor
