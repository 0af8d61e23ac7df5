/*
 * Calls the registration function of each group of zones in turn, adding no class itself.
 */
#include "level/zones/components.h"

void RegisterZoneComponents(Engine::Registry& registry) {
  RegisterBasePoints(registry);
  RegisterBumpers(registry);
  RegisterRelocation(registry);
  RegisterRevealZones(registry);
  RegisterRunZones(registry);
  RegisterToggles(registry);
  RegisterTutorialPoints(registry);
}
