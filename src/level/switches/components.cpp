/*
 * Adds the trigger class itself and leaves the others to the lift and switch functions.
 */
#include "level/switches/components.h"

#include "level/switches/trigger.h"

void RegisterSwitchComponents(Engine::Registry& registry) {
  // The string needs its namespace, since FindReceivers looks for "::" before a class name.
  registry.Add<Vantor::Trigger>("Vantor::Trigger");
  RegisterLifts(registry);
  RegisterSwitches(registry);
}
