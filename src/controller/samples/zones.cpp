/*
 * Holds trigger areas that act on a player: a pick-up, spikes and a level exit. They look up the
 * KzSamplePlayer on whatever touched them, then pay into it, hurt it through OnHit, or ask its GUI
 * to load a level. Each keeps a flag or a time of its own, so that repeated contacts do not count
 * again at once.
 */
#include "controller/samples/zones.h"

#include "controller/samples/sample_player.h"

void KzSampleCollectable::Describe(Engine::Schema<KzSampleCollectable>& schema) {
  schema.Field("m_lifePoints", &KzSampleCollectable::m_lifePoints)
      .Field("m_ammoPoints", &KzSampleCollectable::m_ammoPoints)
      .Field("m_rangedAttackIndex", &KzSampleCollectable::m_rangedAttackIndex)
      .Field("m_scorePoints", &KzSampleCollectable::m_scorePoints)
      .Field("m_bulletCanCatch", &KzSampleCollectable::m_bulletCanCatch)
      .Field("m_meleeAttackCanCatch", &KzSampleCollectable::m_meleeAttackCanCatch);
}

void KzSampleCollectable::HandleCatch(KzCharacterController& character) {
  // Several contacts may arrive before the object is gone; the flag makes the first one the only
  // one paid.
  if (std::exchange(m_catched, true)) return;
  if (const auto player = character.Get<KzSamplePlayer>()) {
    player->AddLife(m_lifePoints);
    player->AddScore(m_scorePoints);
    player->AddAmmo(m_ammoPoints, m_rangedAttackIndex);
  }
  // A character without a KzSamplePlayer also uses the pick-up up, but gets nothing for it.
  Object().Destroy();
}

bool KzSampleCollectable::OnMeleeAttackHit(KzCharacterController& launcher, KzHitZone&) {
  if (m_meleeAttackCanCatch) HandleCatch(launcher);
  return false;
}

bool KzSampleCollectable::OnBulletHit(Engine::Ref<KzCharacterController> launcher, KzBullet&) {
  if (m_bulletCanCatch && launcher) HandleCatch(*launcher);
  // Depends on the setting alone: with no launcher left the answer is the same, though nothing is
  // caught.
  return m_bulletCanCatch;
}

void KzSampleCollectable::OnTriggerEnter(Engine::Collider& other) {
  if (const auto character = other.Get<KzCharacterController>()) HandleCatch(*character);
}

void KzSampleSpikes::Describe(Engine::Schema<KzSampleSpikes>& schema) {
  schema.Field("m_touchDamage", &KzSampleSpikes::m_touchDamage)
      .Field("m_minTimeBetweenTwoReceivedHits", &KzSampleSpikes::m_minTimeBetweenTwoReceivedHits);
}

void KzSampleSpikes::OnTriggerStay(Engine::Collider& other) {
  const auto player = other.Get<KzSamplePlayer>();
  // With the defaults, a first touch takes life from 10 to 9 and starts 3 seconds of god mode, so
  // the next one lands about 3 seconds later. The shorter gap here counts when god mode is set
  // shorter still.
  if (!player || player->IsGodModeEnabled() || Now() - m_lastHitTime < m_minTimeBetweenTwoReceivedHits)
    return;
  m_lastHitTime = Now();
  player->OnHit(m_touchDamage, Position2D());
}

void KzSampleLoadLevel::Describe(Engine::Schema<KzSampleLoadLevel>& schema) {
  schema.Field("m_levelName", &KzSampleLoadLevel::m_levelName)
      .Field("m_timeToLoad", &KzSampleLoadLevel::m_timeToLoad);
}

void KzSampleLoadLevel::OnTriggerEnter(Engine::Collider& other) {
  const auto player = other.Get<KzSamplePlayer>();
  // Setting m_launched must stay last in this chain: a visitor who fails an earlier test then does
  // not use up the exit.
  if (!player || !player->GetGUI() || m_levelName.empty() || std::exchange(m_launched, true)) return;
  player->GetGUI()->LoadLevel(m_levelName, m_timeToLoad);
}
