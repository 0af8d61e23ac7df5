#pragma once

namespace Engine {
class Registry;
}

// Registers every component of this folder, through the functions below it.
void RegisterPlatformComponents(Engine::Registry& registry);

void RegisterCollapses(Engine::Registry& registry);
void RegisterDiagonalPlatforms(Engine::Registry& registry);
void RegisterMovingPlatforms(Engine::Registry& registry);
