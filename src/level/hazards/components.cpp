/*
 * Enters the hazard components in the registry under their full names, some directly and the rest
 * through four functions whose classes are private to their own source files. The namespace
 * belongs in each name, since Projectile and Shoot exist in both.
 */
#include "level/hazards/components.h"

#include "level/hazards/guns.h"
#include "level/hazards/projectiles.h"
#include "level/hazards/throwers.h"

void RegisterHazardComponents(Engine::Registry& registry) {
  registry.Add<Builder::Gun>("Builder::Gun");
  registry.Add<Builder::Projectile>("Builder::Projectile");
  registry.Add<Builder::Shoot>("Builder::Shoot");
  registry.Add<Vantor::Bullet>("Vantor::Bullet");
  registry.Add<Vantor::Fire>("Vantor::Fire");
  registry.Add<Vantor::GhettoBlastr>("Vantor::GhettoBlastr");
  registry.Add<Vantor::Projectile>("Vantor::Projectile");
  registry.Add<Vantor::Shoot>("Vantor::Shoot");
  registry.Add<Vantor::ShootUp>("Vantor::ShootUp");
  registry.Add<Vantor::Throw>("Vantor::Throw");
  RegisterCabinets(registry);
  RegisterCharacters(registry);
  RegisterCrushers(registry);
  RegisterFallingItems(registry);
}
