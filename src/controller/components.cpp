#include "controller/components.h"

void RegisterControllerComponents([[maybe_unused]] Engine::Registry& registry) {}
