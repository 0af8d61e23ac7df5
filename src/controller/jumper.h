#pragma once

#include "engine/animation/animator.h"

// A jump pad: throws a character that enters its trigger, and then rests until its animation has played.
class KzJumper final : public Engine::Component {
 public:
  enum class EImpulseMode { Impulse, Jump };

  static void Describe(Engine::Schema<KzJumper>& schema);

  void ClearRuntimeValues() { m_playing = false; }

 private:
  void OnWake() override { m_anim = Get<Engine::Animator>(); }
  void OnTriggerEnter(Engine::Collider& other) override;

  bool IsBusy();

  EImpulseMode m_mode = EImpulseMode::Impulse;
  float m_impulsePower = 20;
  float m_impulseDirection = 90;  // Degrees from the pad's right.
  float m_jumpMinHeight = 3, m_jumpMaxHeight = 4;
  std::string m_animation = "Impulse";

  Engine::Ref<Engine::Animator> m_anim;
  bool m_playing = false;
};
