#pragma once

namespace Engine {
class Registry;
}

// Registers every component of this folder, through the functions below it.
void RegisterSwitchComponents(Engine::Registry& registry);

void RegisterLifts(Engine::Registry& registry);
void RegisterSwitches(Engine::Registry& registry);
