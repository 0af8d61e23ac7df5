#pragma once

namespace Engine {
class Registry;
}

// Registers every component of this folder, through the functions below it.
void RegisterSceneryComponents(Engine::Registry& registry);

void RegisterMovingEnvironments(Engine::Registry& registry);
void RegisterScrolling(Engine::Registry& registry);
