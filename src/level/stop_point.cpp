/*
 * Halts the player at a trigger area and sets it going again at another. Entering and leaving both
 * lead to DoIt(), which lights the lamp and calls Stop(), or on a respawn may only light it.
 * Stop() can use the point up, and OnUpdate() then counts down until it is armed again.
 */
#include "level/stop_point.h"

#include "core/game_manager.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "level/cycles/cycle_children.h"
#include "player/player.h"

namespace Builder {
namespace {

constexpr float DISABLE_SECONDS = 0.2f;

}  // namespace

void StopPoint::Describe(Engine::Schema<StopPoint>& schema) {
  schema.Field("stopOnce", &StopPoint::stopOnce)
      .Field("checkpoint", &StopPoint::checkpoint)
      .Field("respawnDelay", &StopPoint::respawnDelay, Engine::NotNegative())
      .Field("disableOnStart", &StopPoint::disableOnStart)
      .Field("off", &StopPoint::off)
      .Field("on", &StopPoint::on)
      .Field("jumpOnly", &StopPoint::jumpOnly)
      .Field("showOnRespawn", &StopPoint::showOnRespawn)
      .Field("hideOnRespawn", &StopPoint::hideOnRespawn)
      .Field("dontStop", &StopPoint::dontStop)
      .Field("cameraY", &StopPoint::cameraY)
      .Field("freeY", &StopPoint::freeY)
      .Operation("On", &StopPoint::On)
      .Operation("Off", &StopPoint::Off);
}

void StopPoint::OnStart() {
  player = Vantor::Game().playerScript;
  _respawnDelay = respawnDelay;
  if (player) player->controller->AddListener(*this);
}

void StopPoint::DoIt(const Engine::Collider& other) {
  // With `stopOnce`, entering uses the point up, so leaving does nothing; without it, leaving
  // halts the player again.
  if (usedUp || !player || !other.HasTag(Tags::PLAYER)) return;

  // This way skips Stop(), so the player isn't halted, no checkpoint is stored and the point stays
  // armed.
  if (showOnRespawn && Vantor::Game().StartingFromCheckpoint()) {
    if (const auto cycler = showOnRespawn->Get<Vantor::CycleChildren>()) cycler->stopped = false;
    On();
  } else {
    if (checkpoint) On();
    Stop();
  }
  if (hideOnRespawn) hideOnRespawn->SetActive(false);
}

void StopPoint::Stop() {
  if (!dontStop) {
    if (off) player->Plunger(this);
    player->jumpedInAir = false;
    player->jumpOnly = jumpOnly;
    player->StopRunning(true);
  }
  if (stopOnce) usedUp = true;
  if (checkpoint) Vantor::Game().Checkpoint(dontStop, cameraY, freeY, Position().y);
  if (_respawnDelay != 0) respawnDelay = _respawnDelay;
}

void StopPoint::OnUpdate() {
  if (!usedUp || _respawnDelay == 0) return;
  respawnDelay -= DeltaTime();
  // A delay of 1 with steps of 0.4 runs out on the third frame, at -0.2; the overshoot is dropped.
  if (respawnDelay > 0) return;
  if (off) Off();
  usedUp = false;
  respawnDelay = _respawnDelay;
}

void StopPoint::Light(bool lit) {
  if (!dontStop) Engine::Audio().Play("Pause");
  if (off) off->SetActive(!lit);
  if (on) on->SetActive(lit);
}

void StopPoint::OnPlayerStart() {
  // A start before this point is used leaves the listed colliders alone.
  if (usedUp) Run(DisableIn(DISABLE_SECONDS));
}

Engine::Routine StopPoint::DisableIn(float seconds) {
  co_await Engine::Seconds(seconds);
  // Arming the point again does not turn these back on.
  for (const auto& object : disableOnStart) {
    if (const auto collider = object ? object->Get<Engine::Collider>() : nullptr) collider->SetEnabled(false);
  }
}

void UnstopPoint::OnStart() { player = Vantor::Game().playerScript; }

void UnstopPoint::OnTriggerEnter(Engine::Collider& other) {
  if (!player || !other.HasTag(Tags::PLAYER)) return;
  player->StartRunning();
  // With its collider off it can't fire twice.
  Get<Engine::Collider>()->SetEnabled(false);
}

}  // namespace Builder
