#pragma once

#include "controller/character_motor.h"

class KzBullet;
class KzHitZone;

// Base of what reacts to a character's rays and attacks; it goes on the same object as the collider.
class KzHitable : public Engine::Component {
 public:
  using RayType = KzCharacterMotor::RayType;

  // Tells whether the hit counts.
  virtual bool OnMeleeAttackHit(KzCharacterController& /*launcher*/, KzHitZone&) { return false; }
  // Tells whether the bullet explodes here instead of passing. It may have outlived its launcher.
  virtual bool OnBulletHit(Engine::Ref<KzCharacterController> /*launcher*/, KzBullet&) { return false; }
  // Tells whether the surface is solid for this ray. Rays reach ahead: `penetration` is the gap between the
  // character's box and the surface, negative where they overlap.
  virtual bool OnCharacterTouch(KzCharacterController& /*launcher*/, RayType, const Engine::RayHit&,
                                float /*penetration*/, KzMaterial* /*hitMaterial*/) {
    return true;
  }
};
