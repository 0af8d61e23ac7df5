/*
 * Moves a shuttling player frame by frame and holds what the arcade players share: their start,
 * their pickups and their replay. Reversing only flips acceleration; the next Step copies that
 * into direction, tests the bound ahead and fills newPosition, which OnUpdate applies when Step
 * returns true.
 */
#include "minigames/minigame_player.h"

#include "core/game_manager.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/ui/screens.h"
#include "level/collect_memo.h"

namespace Vantor {

bool Shuttle::Step(Engine::Vec2 position) {
  direction = acceleration;
  if (!Free(position.x)) {
    // A fresh shuttle has direction 0, which is never free, so its first frame only sets
    // acceleration to 1. With rightBound 100, x = 102 likewise costs one still frame before it
    // heads left.
    Reverse();
    return false;
  }
  newPosition = {position.x + speed * static_cast<float>(direction) * Engine::Time().Delta(), position.y};
  return true;
}

void MinigamePlayer::Describe(Engine::Schema<MinigamePlayer>& schema) {
  schema.Inherit<SimplePlayer>()
      .Operation("LeftRight", &MinigamePlayer::LeftRight)
      .Operation("Shoot", &MinigamePlayer::Shoot);
}

void MinigamePlayer::OnStart() {
  SimplePlayer::OnStart();
  destroyOnDeath = true;
  Engine::Audio().Play("Spawn");
}

void MinigamePlayer::OnTriggerEnter(Engine::Collider& other) {
  if (!other.HasTag(Tags::COLLECTABLE)) return;
  if (const auto memo = other.Get<CollectMemo>()) memo->Collect();
}

void ShuttlingPlayer::Describe(Engine::Schema<ShuttlingPlayer>& schema) {
  schema.Inherit<MinigamePlayer>()
      .Field("speed", &Shuttle::speed, Engine::Positive())
      .Field("leftBound", &Shuttle::leftBound)
      .Field("rightBound", &Shuttle::rightBound);
}

void ShuttlingPlayer::OnUpdate() {
  SimplePlayer::OnUpdate();
  if (Step(Object().Position2D())) Object().SetPosition(Engine::Vec3(newPosition, Position().z));
}

void PlayAgain(const std::string& year) {
  GrantFreePlay(year);
  Engine::Screens().SendEvent(Events::GotoScene(Game().currentLevel.number));
}

}  // namespace Vantor
