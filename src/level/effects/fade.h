#pragma once

#include "engine/render/sprite_renderer.h"

namespace Builder {

// Fades its sprite out and in; with `atLocalXPosition`, out by itself once it has travelled that far right.
class Fade final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Fade>& schema);

  void AlphaOut() { Run(FadeAlpha(minimum, duration)); }
  void AlphaIn() { Run(FadeAlpha(maximum, duration)); }
  // It stops a frame's share short of the target.
  Engine::Routine FadeAlpha(float target, float seconds);

 private:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  Engine::Routine SetOffSoon();

  float minimum = 0;
  float duration = 1.5f;
  float atLocalXPosition = 0;

  Engine::Ref<Engine::SpriteRenderer> r;
  float maximum = 1;
  // The distance is now measured from where it was a second after the start.
  bool started = false;
};

}  // namespace Builder
