/*
 * Registers the online components under the names given here as text.
 */
#include "online/components.h"

#include "online/social.h"
#include "online/sync_data.h"

void RegisterOnlineComponents(Engine::Registry& registry) {
  registry.Add<Discography::Social>("Discography::Social");
  registry.Add<Discography::SyncData>("Discography::SyncData");
}
