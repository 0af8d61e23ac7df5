#pragma once

namespace Engine {
class Registry;
}

// Registers every component of this folder, through the functions below it.
void RegisterControllerComponents(Engine::Registry& registry);
