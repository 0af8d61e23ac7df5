/*
 * Hands one registry round so that a level's component types become known to it by name. Six are
 * added directly, and eleven functions, one for each group, add the rest.
 */
#include "level/components.h"

#include "level/boss/components.h"
#include "level/camera/components.h"
#include "level/collect_memo.h"
#include "level/cycles/components.h"
#include "level/effects/components.h"
#include "level/enemies/components.h"
#include "level/enemy.h"
#include "level/hazards/components.h"
#include "level/movers/components.h"
#include "level/platforms/components.h"
#include "level/scenery/components.h"
#include "level/stop_point.h"
#include "level/switches/components.h"
#include "level/zones/components.h"

void RegisterLevelComponents(Engine::Registry& registry) {
  // Each string is the type's full name with its namespace. A new component that belongs to none
  // of the groups below needs its own line here.
  registry.Add<Builder::HideIn>("Builder::HideIn");
  registry.Add<Builder::StopPoint>("Builder::StopPoint");
  registry.Add<Builder::UnstopPoint>("Builder::UnstopPoint");
  registry.Add<Discography::ScorePoint>("Discography::ScorePoint");
  registry.Add<Vantor::CollectMemo>("Vantor::CollectMemo");
  registry.Add<Vantor::KillZone>("Vantor::KillZone");
  RegisterZoneComponents(registry);
  RegisterCycleComponents(registry);
  RegisterCameraComponents(registry);
  RegisterSwitchComponents(registry);
  RegisterPlatformComponents(registry);
  RegisterMoverComponents(registry);
  RegisterEnemyComponents(registry);
  RegisterEffectComponents(registry);
  RegisterSceneryComponents(registry);
  RegisterHazardComponents(registry);
  RegisterBossComponents(registry);
}
