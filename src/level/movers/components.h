#pragma once

namespace Engine {
class Registry;
}

// Registers every component of this folder, through the functions below it.
void RegisterMoverComponents(Engine::Registry& registry);

void RegisterDrifters(Engine::Registry& registry);
void RegisterDrives(Engine::Registry& registry);
void RegisterLaunchers(Engine::Registry& registry);
void RegisterSwoopers(Engine::Registry& registry);
