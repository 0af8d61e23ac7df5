#pragma once

namespace Engine {

class Registry;

// Registers the interface's components, and has it answer touches and show notices from then on.
void RegisterInterface(Registry& registry);

}  // namespace Engine
