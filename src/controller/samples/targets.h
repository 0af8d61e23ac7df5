#pragma once

#include <vector>

#include "controller/hitable.h"
#include "engine/animation/animator.h"

// What blobs and crates share: their animations end by calling Disable().
class KzSampleTarget : public KzHitable {
 public:
  static void Describe(Engine::Schema<KzSampleTarget>& schema) {
    schema.Operation("Disable", &KzSampleTarget::Disable);
  }

  void Disable() { m_shouldDisable = true; }

 protected:
  void OnStart() override;
  void Play(std::string_view state) const;

 private:
  void OnLateUpdate() override;

  bool m_shouldDisable = false;
  Engine::Ref<Engine::Animator> m_anim;
};

// A patrolling enemy that hurts from the side, and is hurt by stomps and attacks.
class KzSampleBlob final : public KzSampleTarget {
 public:
  static void Describe(Engine::Schema<KzSampleBlob>& schema);

  void Pause() { m_pause = true; }
  void UnPause() { m_pause = false; }
  void Flip();
  bool IsDead() const { return m_life <= 0; }
  // Tells whether it took the damage.
  bool AddHitDamage(float amount);

  bool OnMeleeAttackHit(KzCharacterController& launcher, KzHitZone& hitZone) override;
  bool OnBulletHit(Engine::Ref<KzCharacterController>, KzBullet& bullet) override;
  bool OnCharacterTouch(KzCharacterController& launcher, RayType rayType, const Engine::RayHit&,
                        float penetration, KzMaterial*) override;

 private:
  void OnStart() override;
  void OnUpdate() override;

  void Bounce(KzCharacterController& character) const;

  float m_life = 2;
  float m_touchDamage = 1;
  float m_jumpRatioInputReleased = 0.5f, m_jumpRatioInputPushed = 1;
  bool m_moveHorizontal = true;
  float m_moveMinOffset = 5, m_moveMaxOffset = 5;
  float m_moveSpeed = 5;
  bool m_faceRightOrUp = true;
  float m_minTimeBetweenTwoReceivedHits = 0.1f;
  float m_jumpHitPenetrationTolerance = 0.4f, m_hitPenetrationTolerance = -0.1f;

  float m_startPosX = 0, m_startPosY = 0;
  bool m_pause = false;
  float m_lastHitTime = 0;
};

// Breaks after two blows, bullets or downward shifts.
class KzSampleCrate final : public KzSampleTarget {
 public:
  // Tells whether anything was left to hit.
  bool HandleHit();
  bool IsDead() const { return m_hitCount <= 0; }

  bool OnMeleeAttackHit(KzCharacterController&, KzHitZone&) override { return HandleHit(); }
  bool OnBulletHit(Engine::Ref<KzCharacterController>, KzBullet&) override { return HandleHit(); }
  bool OnCharacterTouch(KzCharacterController& launcher, RayType rayType, const Engine::RayHit&,
                        float penetration, KzMaterial*) override;

 private:
  void OnPhysicsStep() override;

  int m_hitCount = 2;
  bool m_shiftHit = false;
};

// Opens once all of its blobs are dead.
class KzSampleDoor final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<KzSampleDoor>& schema) {
    schema.Field("m_blobs", &KzSampleDoor::m_blobs);
  }

 private:
  void OnUpdate() override;

  std::vector<Engine::Ref<KzSampleBlob>> m_blobs;
  bool m_isOpened = false;
};
