#include "level/components.h"

void RegisterLevelComponents([[maybe_unused]] Engine::Registry& registry) {}
