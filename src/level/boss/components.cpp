/*
 * Adds the villain himself, then passes the registry to the folder's other registration functions.
 */
#include "level/boss/components.h"

#include "level/boss/noid.h"

void RegisterBossComponents(Engine::Registry& registry) {
  registry.Add<Builder::Noid>("Builder::Noid");
  RegisterBossStaging(registry);
  RegisterNoidPuff(registry);
  RegisterNoidSwinging(registry);
  RegisterNoidTrain(registry);
}
