#pragma once

namespace Engine {
class Registry;
}

// Registers every building block of a level: the few beside this file, and each folder's through its own
// function.
void RegisterLevelComponents(Engine::Registry& registry);
