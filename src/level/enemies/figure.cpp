/*
 * Switches an enemy's sprites, particles and animator, and passes over the parts that its object
 * lacks.
 */
#include "level/enemies/figure.h"

#include "engine/animation/animator.h"
#include "engine/effects/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace Builder {

void ShowFigure(const Engine::SceneObject& figure, bool shown) {
  for (const auto& sprite : figure.GetAllInChildren<Engine::SpriteRenderer>()) sprite->SetEnabled(shown);
}

void BurstFigure(const Engine::SceneObject& figure) {
  // Only the sprite renderers go off. The object itself stays active, so that the particle system
  // on it can still play.
  ShowFigure(figure, false);
  if (const auto particles = figure.Get<Engine::ParticleSystem>()) particles->Play();
}

void SetAnimatorBool(const Engine::Ref<Engine::Animator>& animator, std::string_view name, bool value) {
  if (animator) animator->SetBool(name, value);
}

void SetAnimatorNumber(const Engine::Ref<Engine::Animator>& animator, std::string_view name, float value) {
  if (animator) animator->SetFloat(name, value);
}

}  // namespace Builder
