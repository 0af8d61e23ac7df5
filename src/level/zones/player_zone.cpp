/*
 * Narrows trigger events to those of the player's collider and passes them to the hooks that a
 * subclass fills in. The other functions are helpers for such hooks.
 */
#include "level/zones/player_zone.h"

#include "controller/ladder.h"
#include "core/game_manager.h"
#include "engine/physics/collider.h"
#include "player/player.h"

namespace Builder {

Engine::Ref<Vantor::Player> PlayerZone::Runner() { return Vantor::Game().playerScript; }

void PlayerZone::DropFrom(KzLadder& ladder) {
  // Without this check a runner who is not on the ladder would be set falling too.
  if (!ladder.IsControlling()) return;
  ladder.ReleaseControl(true);
  // Set after the release, so that falling is the state he is left in.
  if (const auto runner = Runner()) runner->state = Vantor::Player::States::Falling;
}

void PlayerZone::OnTriggerEnter(Engine::Collider& other) {
  if (other.HasTag(Tags::PLAYER)) OnPlayerEnter();
}

void PlayerZone::OnTriggerExit(Engine::Collider& other) {
  if (other.HasTag(Tags::PLAYER)) OnPlayerExit();
}

void SetColliding(Engine::Ref<Engine::SceneObject> object, bool colliding) {
  if (const auto collider = object ? object->Get<Engine::Collider>() : nullptr)
    collider->SetEnabled(colliding);
}

}  // namespace Builder
