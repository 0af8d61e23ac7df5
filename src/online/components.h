/*
 * Declares the registration of the online components, needing only a forward-declared Registry.
 */
#pragma once

namespace Engine {
class Registry;
}

void RegisterOnlineComponents(Engine::Registry& registry);
