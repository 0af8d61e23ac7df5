#pragma once

namespace Engine {
class Registry;
}

// Registers every component of this folder, through the functions below it.
void RegisterEnemyComponents(Engine::Registry& registry);

void RegisterApe(Engine::Registry& registry);
void RegisterArena(Engine::Registry& registry);
void RegisterBosses(Engine::Registry& registry);
void RegisterStrikers(Engine::Registry& registry);
void RegisterWiring(Engine::Registry& registry);
