#pragma once

namespace Engine {
class Registry;
}

// Registers every component of this folder, through the functions below it.
void RegisterEffectComponents(Engine::Registry& registry);

void RegisterFlashes(Engine::Registry& registry);
void RegisterShowHide(Engine::Registry& registry);
void RegisterSorting(Engine::Registry& registry);
void RegisterSoundTriggers(Engine::Registry& registry);
void RegisterVisuals(Engine::Registry& registry);
