#pragma once

namespace Engine {
class Registry;
}

// Registers every component of this folder, through the functions below it.
void RegisterCameraComponents(Engine::Registry& registry);

void RegisterCameraMovers(Engine::Registry& registry);
void RegisterCameraZones(Engine::Registry& registry);
void RegisterScreenFitters(Engine::Registry& registry);
