#pragma once

namespace Engine {
class Registry;
}

// Registers the samples, which show how a game can sit on the controller. Only the scene "controller-samples"
// uses them.
void RegisterSampleComponents(Engine::Registry& registry);
