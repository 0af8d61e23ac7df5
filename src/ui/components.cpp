#include "ui/components.h"

void RegisterUiComponents([[maybe_unused]] Engine::Registry& registry) {}
