#pragma once

namespace Engine {
class Registry;
}

// Registers every component of this folder, through the functions below it.
void RegisterMinigameComponents(Engine::Registry& registry);

void RegisterCatcherGame(Engine::Registry& registry);
void RegisterChopperPlayer(Engine::Registry& registry);
void RegisterChopperTerrain(Engine::Registry& registry);
void RegisterInvaderGame(Engine::Registry& registry);
void RegisterPaddleGame(Engine::Registry& registry);
