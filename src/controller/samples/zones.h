#pragma once

#include "controller/hitable.h"

// Pays life, score and ammunition to the character that touches or hits it.
class KzSampleCollectable final : public KzHitable {
 public:
  static void Describe(Engine::Schema<KzSampleCollectable>& schema);

  void HandleCatch(KzCharacterController& character);
  bool OnMeleeAttackHit(KzCharacterController& launcher, KzHitZone&) override;
  bool OnBulletHit(Engine::Ref<KzCharacterController> launcher, KzBullet&) override;

 private:
  void OnTriggerEnter(Engine::Collider& other) override;

  float m_lifePoints = 0;
  int m_ammoPoints = 0, m_rangedAttackIndex = 1;
  int m_scorePoints = 0;
  bool m_bulletCanCatch = false, m_meleeAttackCanCatch = true;
  bool m_catched = false;
};

// Hurts a sample player for as long as he stays in its trigger.
class KzSampleSpikes final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<KzSampleSpikes>& schema);

 private:
  void OnTriggerEnter(Engine::Collider& other) override { OnTriggerStay(other); }
  void OnTriggerStay(Engine::Collider& other) override;

  float m_touchDamage = 1;
  float m_minTimeBetweenTwoReceivedHits = 0.1f;
  float m_lastHitTime = 0;
};

// Sends a sample player who enters its trigger on to another level.
class KzSampleLoadLevel final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<KzSampleLoadLevel>& schema);

 private:
  void OnTriggerEnter(Engine::Collider& other) override;

  std::string m_levelName;
  float m_timeToLoad = 0;
  bool m_launched = false;
};
