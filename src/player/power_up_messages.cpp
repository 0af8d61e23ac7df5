/*
 * Collects the child banners by name at the start and registers itself as Game().powerUI, through
 * which a taken pickup calls Show. Each banner shown gets a routine that hides it after two
 * seconds.
 */
#include "player/power_up_messages.h"

#include "core/game_manager.h"

namespace Vantor {
namespace {

constexpr float BANNER_TIME = 2;

}  // namespace

void PowerUpMessages::OnStart() {
  for (Engine::SceneObject* banner : Object().Children()) messages[banner->Name()] = *banner;
  Game().powerUI = this;
}

void PowerUpMessages::Show(Rewards reward) {
  const auto found = messages.find(Engine::NameOf(reward));
  // A reward without a banner is skipped quietly, as is any reward while the HUD object is
  // inactive.
  if (found == messages.end() || !found->second || !Object().ActiveInHierarchy()) return;
  const Engine::Ref<Engine::SceneObject> banner = found->second;
  banner->SetActive(true);
  hiders.push_back(Run(Hide(banner)));
}

Engine::Routine PowerUpMessages::Hide(Engine::Ref<Engine::SceneObject> banner) {
  co_await Engine::Seconds(BANNER_TIME);
  banner->SetActive(false);
}

void PowerUpMessages::End() {
  for (Engine::RoutineHandle& hider : hiders) hider.Stop();
}

}  // namespace Vantor
