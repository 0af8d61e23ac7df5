/*
 * Throws a character that touches the trigger, either by a push along a set direction or through
 * the character's own Jump. OnTriggerEnter raises m_playing and starts the animation, and IsBusy
 * checks both at the next contact, lowering the flag once the clip is over.
 */
#include "controller/jumper.h"

#include "controller/character_controller.h"

void KzJumper::Describe(Engine::Schema<KzJumper>& schema) {
  schema.Field("m_mode", &KzJumper::m_mode)
      .Field("m_impulsePower", &KzJumper::m_impulsePower)
      .Field("m_impulseDirection", &KzJumper::m_impulseDirection)
      .Field("m_jumpMinHeight", &KzJumper::m_jumpMinHeight, Engine::NotNegative())
      .Field("m_jumpMaxHeight", &KzJumper::m_jumpMaxHeight, Engine::NotNegative())
      .Field("m_animation", &KzJumper::m_animation);
}

// While its last throw plays, or whatever its animator went on to play after it, a pad throws nothing.
bool KzJumper::IsBusy() {
  if (!m_playing) return false;
  // Without an animator there is nothing to wait for, so the pad can throw again at the next
  // contact.
  if (m_anim && m_anim->NormalisedTime() < 1) return true;
  m_playing = false;
  return false;
}

void KzJumper::OnTriggerEnter(Engine::Collider& other) {
  if (!Enabled() || IsBusy()) return;
  const auto character = other.Get<KzCharacterController>();
  if (!character) return;
  m_playing = true;
  if (m_anim) m_anim->Play(m_animation, 0.0f);

  if (m_mode == EImpulseMode::Jump) return character->Jump(m_jumpMinHeight, m_jumpMaxHeight, 0);
  const Engine::Vec2 direction = Engine::Rotated(Object().Right(), m_impulseDirection);
  const Engine::Vec2 velocity = character->GetVelocity();
  // Replaces only the part of the velocity along the direction and keeps the part across it: with
  // power 20 straight up, (5, -12) becomes (5, 20).
  character->SetVelocity(velocity + direction * (m_impulsePower - glm::dot(velocity, direction)));
}
