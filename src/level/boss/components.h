#pragma once

namespace Engine {
class Registry;
}

// Registers every component of this folder, through the functions below it.
void RegisterBossComponents(Engine::Registry& registry);

void RegisterBossStaging(Engine::Registry& registry);
void RegisterNoidPuff(Engine::Registry& registry);
void RegisterNoidSwinging(Engine::Registry& registry);
void RegisterNoidTrain(Engine::Registry& registry);
