#include "core/components.h"

void RegisterCoreComponents([[maybe_unused]] Engine::Registry& registry) {}
