#pragma once

#include "engine/content/registry.h"

void RegisterHazardComponents(Engine::Registry& registry);

void RegisterCabinets(Engine::Registry& registry);
void RegisterCharacters(Engine::Registry& registry);
void RegisterCrushers(Engine::Registry& registry);
void RegisterFallingItems(Engine::Registry& registry);
