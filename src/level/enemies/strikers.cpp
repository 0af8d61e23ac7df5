#include "level/enemies/strikers.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite_renderer.h"
#include "level/enemies/figure.h"

namespace Vantor {
namespace {

constexpr const char* POP_SOUND = "Spikes";
constexpr float HIDING_PITCH = 0.5f;

}  // namespace

void Striker::Describe(Engine::Schema<Striker>& schema) {
  schema.Inherit<Enemy>()
      .Field("pause", &Striker::pause, Engine::NotNegative())
      .Field("strike", &Striker::strike, Engine::NotNegative());
}

void Striker::OnStart() {
  Enemy::OnStart();
  Run(Lurk());
}

Engine::Routine Striker::Lurk() {
  while (true) {
    SetStriking(false);
    co_await Engine::Seconds(pause);
    SetStriking(true);
    PlayIfInView(POP_SOUND);
    co_await Engine::Seconds(strike);
    co_await Engine::NextFrame();
    if (InView()) Engine::Audio().Play(POP_SOUND, 1, HIDING_PITCH);
  }
}

void Striker::SetStriking(bool out) {
  striking = out;
  Builder::SetAnimatorBool(Get<Engine::Animator>(), "Pop", out);
  Show(out);
}

void Striker::Touch(const Engine::Collider& other) {
  if (striking) TryKill(true, other);
}

void Mole::OnStart() {
  Builder::SetAnimatorNumber(Get<Engine::Animator>(), "Type", static_cast<float>(type));
  Striker::OnStart();
}

void Mole::Show(bool out) {
  if (const auto sprite = Get<Engine::SpriteRenderer>()) sprite->SetEnabled(out);
}

void Spikes::Show(bool out) {
  if (spikes) spikes->SetActive(out);
}

}  // namespace Vantor
