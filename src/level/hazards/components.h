#pragma once

#include "engine/content/registry.h"

void RegisterHazardComponents(Engine::Registry& registry);
