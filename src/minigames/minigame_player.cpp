#include "minigames/minigame_player.h"

#include "core/game_manager.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/screens.h"
#include "level/collect_memo.h"

namespace Vantor {

float Shuttle::Step(float x) {
  const bool free = Free(x);
  if (!free) Reverse();
  return free ? x + speed * static_cast<float>(acceleration) * Engine::Time().Delta() : x;
}

void MinigamePlayer::Describe(Engine::Schema<MinigamePlayer>& schema) {
  schema.Inherit<SimplePlayer>()
      .Operation("LeftRight", &MinigamePlayer::LeftRight)
      .Operation("Shoot", &MinigamePlayer::Shoot);
}

void MinigamePlayer::Kill(bool canContinue, bool overrideInvincibility) {
  if (!dieing && !godMode) SimplePlayer::Kill(canContinue, overrideInvincibility);
}

void MinigamePlayer::OnStart() {
  Game().camera = Engine::Camera::Main();
  SimplePlayer::OnStart();
  destroyOnDeath = true;
  Engine::Audio().Play("Spawn");
}

void MinigamePlayer::OnTriggerEnter(Engine::Collider& other) {
  if (dieing || !other.HasTag(Tags::COLLECTABLE)) return;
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
  if (!dieing) Object().SetX(Step(Position().x));
}

void PlayAgain(const std::string& year) {
  GrantFreePlay(year);
  Engine::Screens().SendEvent(Events::GotoScene(Game().currentLevel.number));
}

}  // namespace Vantor
