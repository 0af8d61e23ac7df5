/*
 * Passes one registry to the functions for animator options, child cyclers and rotators.
 */
#include "level/cycles/components.h"

void RegisterCycleComponents(Engine::Registry& registry) {
  RegisterAnimatorOptions(registry);
  RegisterChildCyclers(registry);
  RegisterRotators(registry);
}
