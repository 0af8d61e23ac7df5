#pragma once

namespace Engine {

class Registry;

// Registers every component of the engine.
void RegisterComponents(Registry& registry);

}  // namespace Engine
