/*
 * Passes the same registry through five registration functions, one after another.
 */
#include "minigames/components.h"

void RegisterMinigameComponents(Engine::Registry& registry) {
  RegisterCatcherGame(registry);
  RegisterChopperPlayer(registry);
  RegisterChopperTerrain(registry);
  RegisterInvaderGame(registry);
  RegisterPaddleGame(registry);
}
