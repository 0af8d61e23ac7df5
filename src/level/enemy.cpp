/*
 * Hurts the player on touch and then holds off until a timer runs out. A KillZone passes entering,
 * staying and leaving alike to TryKill, which decides whether the touch counts. OnStart has to
 * fetch the player and the camera first, so a subclass that replaces it must call it.
 */
#include "level/enemy.h"

#include "core/game_manager.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "player/player.h"

namespace Vantor {
namespace {

constexpr const char* ARMING_SOUND = "Spikes";
constexpr float ARMING_PITCH = 0.5f;

}  // namespace

void Enemy::Describe(Engine::Schema<Enemy>& schema) {
  schema.Field("active", &Enemy::active)
      .Field("withoutMercy", &Enemy::withoutMercy)
      .Field("_resetTime", &Enemy::_resetTime, Engine::NotNegative());
}

void Enemy::OnStart() {
  player = Game().playerScript;
  camera = Game().camera;
}

void Enemy::PlayIfInView(std::string_view sound) {
  if (InView()) Engine::Audio().Play(sound);
}

void Enemy::TryKill(bool canContinue, const Engine::Collider& other) {
  if (!active || resetTime > 0 || !other.HasTag(Tags::PLAYER)) return;
  if (player) player->Kill(canContinue, withoutMercy);
  // A player who stays inside a zone is hurt again once this has run down, after 3 seconds by
  // default.
  resetTime = _resetTime;
}

void KillZone::Describe(Engine::Schema<KillZone>& schema) {
  schema.Inherit<Enemy>()
      .Field("noContinue", &KillZone::noContinue)
      .Field("sound", &KillZone::sound)
      .Operation("Activate", &KillZone::Activate)
      .Operation("Disable", &KillZone::Disable);
}

void KillZone::Activate() {
  if (sound && InView()) Engine::Audio().Play(ARMING_SOUND, 1, ARMING_PITCH);
  // A wait that is still running is not cleared, so a zone armed again may stay harmless for a
  // moment.
  active = true;
}

void KillZone::Disable() {
  if (sound) PlayIfInView(ARMING_SOUND);
  active = false;
}

void KillZone::Touch(const Engine::Collider& other) {
  // Whatever touches it, the zone is named as the last thing to threaten the player.
  if (player) player->killer = Name();
  TryKill(!noContinue, other);
}

}  // namespace Vantor
