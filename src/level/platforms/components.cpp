/*
 * Registers Bounce directly, then passes the same registry to each group's own function in turn.
 */
#include "level/platforms/components.h"

#include "level/platforms/bounce.h"

void RegisterPlatformComponents(Engine::Registry& registry) {
  registry.Add<Builder::Bounce>("Builder::Bounce");
  RegisterCollapses(registry);
  RegisterDiagonalPlatforms(registry);
  RegisterMovingPlatforms(registry);
}
