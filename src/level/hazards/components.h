#pragma once

namespace Engine {
class Registry;
}

// Registers every component of this folder, through the functions below it.
void RegisterHazardComponents(Engine::Registry& registry);

void RegisterCabinets(Engine::Registry& registry);
void RegisterCharacters(Engine::Registry& registry);
void RegisterCrushers(Engine::Registry& registry);
void RegisterFallingItems(Engine::Registry& registry);
