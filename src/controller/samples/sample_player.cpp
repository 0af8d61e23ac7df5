/*
 * Keeps a player's life, score and ammunition, and carries out his death. The Add methods raise a
 * flag, and the next OnUpdate passes the figures to the GUI once, however many changes came in.
 * OnHit takes life and, outside god mode, starts a spell of it, or ends in Kill, which plays the
 * death and starts the routine that reloads the level.
 */
#include "controller/samples/sample_player.h"

void KzSamplePlayer::Describe(Engine::Schema<KzSamplePlayer>& schema) {
  schema.Field("m_life", &KzSamplePlayer::m_life)
      .Field("m_score", &KzSamplePlayer::m_score)
      .Field("m_scorePerLife", &KzSamplePlayer::m_scorePerLife)
      .Field("m_jumpDamage", &KzSamplePlayer::m_jumpDamage)
      .Field("m_godModeTimeWhenHit", &KzSamplePlayer::m_godModeTimeWhenHit)
      .Field("m_hitImpulse", &KzSamplePlayer::m_hitImpulse)
      .Field("m_waitTimeAfterDie", &KzSamplePlayer::m_waitTimeAfterDie)
      .Field("m_animDie", &KzSamplePlayer::m_animDie)
      .Operation("Kill", &KzSamplePlayer::Kill);
}

void KzSamplePlayer::OnStart() {
  m_player = Get<KzCharacterController>();
  m_anim = m_player->GetAnim();
  m_gui = Engine::Scenes().FindFirst<KzSampleGUI>();
  SetGodMode(false);
  RefreshGUI();
}

void KzSamplePlayer::OnUpdate() {
  if (m_gui && std::exchange(m_refreshGui, false)) RefreshGUI();
  if (m_godMode && Now() - m_godModeTime >= m_godModeTimeWhenHit) SetGodMode(false);
}

void KzSamplePlayer::RefreshGUI() const {
  if (!m_gui) return;
  if (const auto& attacks = m_player->m_attacks.m_attacks; !attacks.empty())
    m_gui->SetAmmoCount(attacks[0].m_ammo);
  m_gui->SetLife(static_cast<int>(std::lround(m_life)));
  m_gui->SetScore(m_score);
}

void KzSamplePlayer::OnHit(float damage, Engine::Vec2 hitPosition) {
  if (damage <= 0 || IsDead()) return;
  if (damage >= m_life) return Kill();
  AddLife(-damage);
  // A hit during god mode has cost life by now, but it neither pushes him nor prolongs the spell.
  if (m_godMode) return;
  SetGodMode(true);
  m_godModeTime = Now();
  // Pushes him away from the hit and upwards: at x 3, hit from x 5, an impulse of (8, 12) becomes
  // (-8, 12).
  m_player->SetVelocity(m_hitImpulse * Engine::Vec2(Engine::Sign(Position().x - hitPosition.x), 1));
}

void KzSamplePlayer::SetGodMode(bool on) {
  m_godMode = on;
  if (m_anim) m_anim->SetBool("GodMode", on);
}

void KzSamplePlayer::Kill() {
  if (IsDead()) return;
  // Leaves exactly 0, so IsDead() holds from here on and further calls of Kill or OnHit return
  // early.
  AddLife(-m_life);
  m_player->SetControlled(true);
  m_player->PlayAnim(m_animDie);
  Run(RestartSoon());
}

Engine::Routine KzSamplePlayer::RestartSoon() {
  co_await Engine::Seconds(m_waitTimeAfterDie);
  if (m_gui) m_gui->LoadLevel(Engine::Scenes().SceneName(), 0);
  Object().SetActive(false);
}

// Has no upper or lower limit and does not start the death; damage that may kill goes through
// OnHit.
void KzSamplePlayer::AddLife(float life) {
  m_life += life;
  m_refreshGui = true;
}

void KzSamplePlayer::AddScore(int score) {
  if (score > 0 && m_scorePerLife > 0) {
    // Counts the multiples of m_scorePerLife that this gain crosses, so it must run before m_score
    // grows. With 100 per life, 250 points and a gain of 170, (170 + 50) / 100 gives 2 lives, for
    // 300 and 400.
    const int livesEarned = (score + m_score % m_scorePerLife) / m_scorePerLife;
    m_life += static_cast<float>(livesEarned);
  }
  m_score += score;
  m_refreshGui = true;
}

void KzSamplePlayer::AddAmmo(int ammo, int rangedAttackIndex) {
  auto& attacks = m_player->m_attacks.m_attacks;
  if (rangedAttackIndex >= 0 && rangedAttackIndex < std::ssize(attacks))
    attacks[rangedAttackIndex].m_ammo += ammo;
  m_refreshGui = true;
}

void KzSampleRestartOnDie::OnUpdate() {
  // Below the limit this calls Kill in frame after frame; Kill ignores the repeats.
  if (Position().y > m_minHeight) return;
  if (m_player) m_player->Kill();
}
