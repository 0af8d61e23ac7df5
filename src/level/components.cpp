#include "level/components.h"

#include "level/collect_memo.h"
#include "level/effects/components.h"
#include "level/enemies/components.h"
#include "level/enemy.h"
#include "level/hazards/components.h"
#include "level/movers/components.h"
#include "level/platforms/components.h"
#include "level/scenery/components.h"
#include "level/stop_point.h"
#include "level/switches/components.h"

void RegisterLevelComponents(Engine::Registry& registry) {
  registry.Add<Builder::HideIn>("Builder::HideIn");
  registry.Add<Builder::StopPoint>("Builder::StopPoint");
  registry.Add<Builder::UnstopPoint>("Builder::UnstopPoint");
  registry.Add<Discography::ScorePoint>("Discography::ScorePoint");
  registry.Add<Vantor::CollectMemo>("Vantor::CollectMemo");
  registry.Add<Vantor::KillZone>("Vantor::KillZone");
  RegisterSwitchComponents(registry);
  RegisterPlatformComponents(registry);
  RegisterMoverComponents(registry);
  RegisterEnemyComponents(registry);
  RegisterEffectComponents(registry);
  RegisterSceneryComponents(registry);
  RegisterHazardComponents(registry);
}
