#pragma once

#include "controller/hitable.h"
#include "controller/input.h"

// A circle that strikes while an attack's animation has it switched on.
class KzHitZone final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<KzHitZone>& schema);

  float m_radius = 0.1f;
  float m_damage = 1;
  bool m_active = false;
  std::vector<Engine::Ref<KzHitable>> m_attackHits;  // Struck during the current attack.
};

// One entry of a character's attack list: melee through hit zones, ranged through a bullet, or both.
struct KzAttack {
  enum class ContextId { eStand, eRun, eCrouched, eInAir };

  struct AttackContext {
    static void Describe(Engine::Schema<AttackContext>& schema);

    bool m_enabled = false;
    std::string m_anim;
    Engine::Vec2 m_bulletStartPosition;
    float m_bulletDirection = 0;  // Degrees below straight ahead.
    bool m_stopOnGround = true;
  };

  static void Describe(Engine::Schema<KzAttack>& schema);

  const AttackContext& Context(ContextId id) const;
  void FireBullet(KzCharacterController& launcher, ContextId id);
  // Strikes whatever has newly come into an active hit zone.
  void Strike(KzCharacterController& launcher);

  KzInputButton m_button;
  int m_ammo = 10;
  bool m_infiniteAmmo = false;
  bool m_autoFire = false;
  Engine::Template m_bullet;
  std::vector<Engine::Ref<KzHitZone>> m_hitZones;
  AttackContext m_contextStand, m_contextRun, m_contextCrouched, m_contextInAir;
};
