#pragma once

namespace Engine {
class Registry;
}

// Between them, these register every component of this folder.
void RegisterOpening(Engine::Registry& registry);
void RegisterVelocar(Engine::Registry& registry);
void RegisterWorldEnds(Engine::Registry& registry);
