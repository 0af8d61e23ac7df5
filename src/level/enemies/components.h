#pragma once

#include "engine/content/registry.h"

void RegisterEnemyComponents(Engine::Registry& registry);
