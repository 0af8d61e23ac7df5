/*
 * Adds three movers to the registry under their qualified names, then passes it to four functions
 * that add the others by group.
 */
#include "level/movers/components.h"

#include "level/movers/drops.h"
#include "level/movers/local_movement.h"

void RegisterMoverComponents(Engine::Registry& registry) {
  registry.Add<Builder::LocalMovement>("Builder::LocalMovement");
  registry.Add<Vantor::DropFrom>("Vantor::DropFrom");
  registry.Add<Vantor::DropTo>("Vantor::DropTo");
  RegisterDrifters(registry);
  RegisterDrives(registry);
  RegisterLaunchers(registry);
  RegisterSwoopers(registry);
}
