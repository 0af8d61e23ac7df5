/*
 * Passes one registry to both of the folder's registration functions.
 */
#include "level/scenery/components.h"

void RegisterSceneryComponents(Engine::Registry& registry) {
  RegisterMovingEnvironments(registry);
  RegisterScrolling(registry);
}
