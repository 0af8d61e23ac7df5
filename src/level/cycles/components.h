#pragma once

namespace Engine {
class Registry;
}

// Registers every component of this folder, through the functions below it.
void RegisterCycleComponents(Engine::Registry& registry);

void RegisterAnimatorOptions(Engine::Registry& registry);
void RegisterChildCyclers(Engine::Registry& registry);
void RegisterRotators(Engine::Registry& registry);
