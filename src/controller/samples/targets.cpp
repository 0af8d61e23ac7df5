/*
 * Runs the things a character can strike: patrolling blobs, breakable crates, and a door that
 * waits for its blobs to die. Blows, bullets and touches arrive through the hit callbacks, lower a
 * life or a hit count, and play a matching animation. The dying animation later calls Disable,
 * whose flag OnLateUpdate turns into switching the object off. The door polls its blobs instead of
 * being told of a death.
 */
#include "controller/samples/targets.h"

#include "controller/bullet.h"
#include "controller/samples/sample_player.h"

void KzSampleTarget::OnStart() { m_anim = Get<Engine::Animator>(); }

void KzSampleTarget::Play(std::string_view state) const {
  if (m_anim) m_anim->Play(state, 0.0f);
}

void KzSampleTarget::OnLateUpdate() {
  // Clearing the flag while reading it lets the object be activated again without going off at
  // once.
  if (std::exchange(m_shouldDisable, false)) Object().SetActive(false);
}

void KzSampleBlob::Describe(Engine::Schema<KzSampleBlob>& schema) {
  schema.Inherit<KzSampleTarget>()
      .Field("m_life", &KzSampleBlob::m_life)
      .Field("m_touchDamage", &KzSampleBlob::m_touchDamage)
      .Field("m_jumpRatioInputReleased", &KzSampleBlob::m_jumpRatioInputReleased)
      .Field("m_jumpRatioInputPushed", &KzSampleBlob::m_jumpRatioInputPushed)
      .Field("m_moveHorizontal", &KzSampleBlob::m_moveHorizontal)
      .Field("m_moveMinOffset", &KzSampleBlob::m_moveMinOffset)
      .Field("m_moveMaxOffset", &KzSampleBlob::m_moveMaxOffset)
      .Field("m_moveSpeed", &KzSampleBlob::m_moveSpeed)
      .Field("m_faceRightOrUp", &KzSampleBlob::m_faceRightOrUp)
      .Field("m_minTimeBetweenTwoReceivedHits", &KzSampleBlob::m_minTimeBetweenTwoReceivedHits)
      .Field("m_jumpHitPenetrationTolerance", &KzSampleBlob::m_jumpHitPenetrationTolerance)
      .Field("m_hitPenetrationTolerance", &KzSampleBlob::m_hitPenetrationTolerance)
      .Operation("Pause", &KzSampleBlob::Pause)
      .Operation("UnPause", &KzSampleBlob::UnPause)
      .Operation("Flip", &KzSampleBlob::Flip);
}

void KzSampleBlob::OnStart() {
  KzSampleTarget::OnStart();
  m_startPosX = Position().x;
  m_startPosY = Position().y;
}

// Moves along one axis between two bounds measured from the start position. From x 10 with both
// offsets 5, it walks to 15, flips, walks to 5 and flips again. The other coordinates stay as they
// are.
void KzSampleBlob::OnUpdate() {
  if (m_pause) return;
  const int axis = m_moveHorizontal ? 0 : 1;
  const float start = m_moveHorizontal ? m_startPosX : m_startPosY;
  const float bound = start + (m_faceRightOrUp ? m_moveMaxOffset : -m_moveMinOffset);
  Engine::Vec3 position = Position();
  position[axis] = Engine::MoveTowards(position[axis], bound, m_moveSpeed * DeltaTime());
  Object().SetPosition(position);
  // The exact comparison relies on MoveTowards ending on the bound itself instead of passing it.
  if (position[axis] == bound) Flip();
}

void KzSampleBlob::Flip() {
  m_faceRightOrUp = !m_faceRightOrUp;
  // A vertical patrol changes direction without mirroring the object.
  if (m_moveHorizontal) Object().FlipX();
}

bool KzSampleBlob::AddHitDamage(float amount) {
  // A paused blob takes no damage, and a dead one does not play its death again.
  if (amount <= 0 || IsDead() || m_pause) return false;
  m_life -= amount;
  Play(IsDead() ? "die" : "hit");
  return true;
}

bool KzSampleBlob::OnMeleeAttackHit(KzCharacterController& launcher, KzHitZone& hitZone) {
  const auto player = launcher.Get<KzSamplePlayer>();
  // A player in god mode deals no melee damage. A launcher without a KzSamplePlayer is not held
  // back, and bullets skip this test.
  return !(player && player->IsGodModeEnabled()) && AddHitDamage(hitZone.m_damage);
}

bool KzSampleBlob::OnBulletHit(Engine::Ref<KzCharacterController>, KzBullet& bullet) {
  return AddHitDamage(bullet.m_hitDamage);
}

bool KzSampleBlob::OnCharacterTouch(KzCharacterController& launcher, RayType rayType, const Engine::RayHit&,
                                    float penetration, KzMaterial*) {
  const auto player = launcher.Get<KzSamplePlayer>();
  // Every ray under him reports the same contact, which must count once.
  if (!player || player->IsGodModeEnabled() || IsDead() ||
      Now() - m_lastHitTime < m_minTimeBetweenTwoReceivedHits)
    return true;

  // With the default tolerances, a ground ray at 0.2 is a stomp, a side ray at -0.2 hurts the
  // player, and a side ray at 0.05 does nothing. A paused blob still bounces him, though
  // AddHitDamage refuses the damage.
  if (rayType == RayType::Ground && penetration <= m_jumpHitPenetrationTolerance) {
    Bounce(launcher);
    AddHitDamage(player->m_jumpDamage);
  } else if (penetration <= m_hitPenetrationTolerance) {
    player->OnHit(m_touchDamage, Position2D());
  } else {
    return true;
  }
  // Reached after a stomp or a hurt alone, so a contact outside the tolerances does not use up the
  // waiting time.
  m_lastHitTime = Now();
  return true;
}

void KzSampleBlob::Bounce(KzCharacterController& character) const {
  const auto& jump = character.m_jump;
  const float ratio = jump.m_button.GetButton() ? m_jumpRatioInputPushed : m_jumpRatioInputReleased;
  // Scales both jump heights: a ratio of 0.5 turns heights of 1 and 4 into 0.5 and 2. A ratio of 0
  // turns the bounce off.
  if (ratio > 0) character.Jump(jump.m_minHeight * ratio, jump.m_maxHeight * ratio, 0);
}

bool KzSampleCrate::HandleHit() {
  if (IsDead()) return false;
  // Counts down before choosing the animation: from 2, the first blow plays "hit" and the second
  // "explode".
  --m_hitCount;
  Play(IsDead() ? "explode" : "hit");
  return true;
}

bool KzSampleCrate::OnCharacterTouch(KzCharacterController& launcher, RayType rayType, const Engine::RayHit&,
                                     float penetration, KzMaterial*) {
  const float reach = rayType == RayType::Ground ? KzCharacterMotor::STANDING_GAP : 0;
  const bool smashed = launcher.IsShifting() && launcher.GetVelocity().y < 0 && penetration < reach;
  // Several rays can report one landing. The |= keeps an earlier smash when a later ray is none,
  // and OnPhysicsStep then turns them all into a single blow.
  m_shiftHit |= smashed;
  return !smashed;
}

void KzSampleCrate::OnPhysicsStep() {
  if (std::exchange(m_shiftHit, false)) HandleHit();
}

void KzSampleDoor::OnUpdate() {
  // all_of is true for an empty list, so without this test a door with no blobs would open at
  // once.
  if (m_isOpened || m_blobs.empty()) return;
  // An empty reference counts as a dead blob, so it does not keep the door shut.
  m_isOpened = std::ranges::all_of(m_blobs, [](const auto& blob) { return !blob || blob->IsDead(); });
  if (!m_isOpened) return;
  if (const auto animator = Get<Engine::Animator>()) animator->Play("liftdoorup", 0.0f);
}
