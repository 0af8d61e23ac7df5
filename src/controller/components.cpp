/*
 * Enters the controller's component types in the engine's registry, each under its class name, and
 * then passes the registry on for the sample types.
 */
#include "controller/components.h"

#include "controller/bullet.h"
#include "controller/character_controller.h"
#include "controller/edge_grab.h"
#include "controller/follow_camera.h"
#include "controller/jumper.h"
#include "controller/platform.h"
#include "controller/samples/components.h"
#include "controller/scripted_input.h"

// The names are written out as strings, so renaming a class does not rename its entry. KzClimbable
// has none because it is abstract.
void RegisterControllerComponents(Engine::Registry& registry) {
  registry.Add<KzBullet>("KzBullet");
  registry.Add<KzCamera>("KzCamera");
  registry.Add<KzCarrier>("KzCarrier");
  registry.Add<KzCharacterController>("KzCharacterController");
  registry.Add<KzCharacterMotor>("KzCharacterMotor");
  registry.Add<KzEdgeGrab>("KzEdgeGrab");
  registry.Add<KzHitZone>("KzHitZone");
  registry.Add<KzJumper>("KzJumper");
  registry.Add<KzLadder>("KzLadder");
  registry.Add<KzMaterial>("KzMaterial");
  registry.Add<KzRailings>("KzRailings");
  registry.Add<KzScriptedButton>("KzScriptedButton");
  registry.Add<KzScriptedJoystick>("KzScriptedJoystick");
  registry.Add<Platform>("Platform");
  registry.Add<Platform2D>("Platform2D");
  RegisterSampleComponents(registry);
}
