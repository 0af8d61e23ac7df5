/*
 * Carries out a character's attack, by bullet or by hit zones, and tells the character's listeners
 * what came of it. `FireBullet` spends ammunition and launches one bullet, placed and aimed by the
 * context of the character's stance. `Strike` can be called again and again during an attack,
 * because each zone remembers whom it has struck. Nothing here empties that memory, so it must be
 * cleared before the next attack.
 */
#include "controller/attack.h"

#include "controller/bullet.h"
#include "controller/character_controller.h"

using Engine::Vec2;

void KzHitZone::Describe(Engine::Schema<KzHitZone>& schema) {
  schema.Field("m_radius", &KzHitZone::m_radius, Engine::Positive())
      .Field("m_damage", &KzHitZone::m_damage)
      .Field("m_active", &KzHitZone::m_active);
}

void KzAttack::AttackContext::Describe(Engine::Schema<AttackContext>& schema) {
  schema.Field("m_enabled", &AttackContext::m_enabled)
      .Field("m_anim", &AttackContext::m_anim)
      .Field("m_bulletStartPosition", &AttackContext::m_bulletStartPosition)
      .Field("m_bulletDirection", &AttackContext::m_bulletDirection)
      .Field("m_stopOnGround", &AttackContext::m_stopOnGround);
}

void KzAttack::Describe(Engine::Schema<KzAttack>& schema) {
  schema.Field("m_button", &KzAttack::m_button)
      .Field("m_ammo", &KzAttack::m_ammo)
      .Field("m_infiniteAmmo", &KzAttack::m_infiniteAmmo)
      .Field("m_autoFire", &KzAttack::m_autoFire)
      .Field("m_bullet", &KzAttack::m_bullet)
      .Field("m_hitZones", &KzAttack::m_hitZones)
      .Field("m_contextStand", &KzAttack::m_contextStand)
      .Field("m_contextRun", &KzAttack::m_contextRun)
      .Field("m_contextCrouched", &KzAttack::m_contextCrouched)
      .Field("m_contextInAir", &KzAttack::m_contextInAir);
}

const KzAttack::AttackContext& KzAttack::Context(ContextId id) const {
  if (id == ContextId::eInAir) return m_contextInAir;
  if (id == ContextId::eCrouched) return m_contextCrouched;
  return id == ContextId::eRun ? m_contextRun : m_contextStand;
}

void KzAttack::FireBullet(KzCharacterController& launcher, ContextId id) {
  // Checked before ammunition is spent, so an attack without a bullet costs none.
  if (!m_bullet || (m_ammo <= 0 && !m_infiniteAmmo)) return;
  if (!m_infiniteAmmo) --m_ammo;

  const AttackContext& context = Context(id);
  // Starts where the launcher will be one step on: at 6 units a second and a step of 0.02 seconds,
  // 0.12 further.
  const Vec2 start =
      launcher.Object().ToWorld(context.m_bulletStartPosition) + launcher.GetVelocity() * Engine::STEP_TIME;
  Engine::SceneObject& object = Engine::Scenes().Instantiate(m_bullet, start);
  object.SetAngle(0);
  KzBullet& bullet = *object.Get<KzBullet>();
  // The context counts degrees downwards, hence the sign: 30 is passed as -30.
  bullet.Setup(launcher, start, launcher.AimAhead(-context.m_bulletDirection));
  launcher.Notify(&KzCharacterEventListener::OnAttackBulletFired, *this, bullet);
}

void KzAttack::Strike(KzCharacterController& launcher) {
  const Engine::LayerMask layers = launcher.GetMotor().m_rayLayer;
  for (const auto& zone : m_hitZones) {
    if (!zone || !zone->m_active || !zone->Object().ActiveInHierarchy()) continue;
    std::array<Engine::Collider*, KzCharacterMotor::MAX_HITS> buffer;
    for (const auto* collider :
         Engine::Physics().OverlapCircle(zone->Position2D(), zone->m_radius, layers, buffer)) {
      const auto target = collider->Get<KzHitable>();
      // A target with several colliders is struck once per zone, though another zone may strike it
      // as well.
      if (!target || std::ranges::count(zone->m_attackHits, target) > 0) continue;
      // A hit that the target refuses is not remembered, so it is tried again on the next call.
      if (!target->OnMeleeAttackHit(launcher, *zone)) continue;
      launcher.Notify(&KzCharacterEventListener::OnAttackMeleeHit, *this, *target);
      zone->m_attackHits.push_back(target);
    }
  }
}
