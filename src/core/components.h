#pragma once

namespace Engine {
class Registry;
}

// Registers every component of this folder, through the functions below it.
void RegisterCoreComponents(Engine::Registry& registry);

void RegisterEndPoint(Engine::Registry& registry);
void RegisterStartUpComponents(Engine::Registry& registry);
