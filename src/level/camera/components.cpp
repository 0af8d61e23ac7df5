/*
 * Passes one registry to the three registration functions of the camera components.
 */
#include "level/camera/components.h"

void RegisterCameraComponents(Engine::Registry& registry) {
  RegisterCameraMovers(registry);
  RegisterCameraZones(registry);
  RegisterScreenFitters(registry);
}
