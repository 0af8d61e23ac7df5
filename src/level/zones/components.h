#pragma once

namespace Engine {
class Registry;
}

// Registers every component of this folder, through the functions below it.
void RegisterZoneComponents(Engine::Registry& registry);

void RegisterBasePoints(Engine::Registry& registry);
void RegisterBumpers(Engine::Registry& registry);
void RegisterRelocation(Engine::Registry& registry);
void RegisterRevealZones(Engine::Registry& registry);
void RegisterRunZones(Engine::Registry& registry);
void RegisterToggles(Engine::Registry& registry);
void RegisterTutorialPoints(Engine::Registry& registry);
