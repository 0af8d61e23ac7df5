#include "player/components.h"

void RegisterPlayerComponents([[maybe_unused]] Engine::Registry& registry) {}
