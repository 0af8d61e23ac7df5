/*
 * Adds the sample components to the engine's registry, each under a string equal to its class
 * name.
 */
#include "controller/samples/components.h"

#include "controller/samples/platforms.h"
#include "controller/samples/sample_player.h"
#include "controller/samples/targets.h"
#include "controller/samples/zones.h"

void RegisterSampleComponents(Engine::Registry& registry) {
  // The string is written apart from the type, so renaming a class does not change its registered
  // name. KzSampleLandingPlatform has no entry: it is abstract, and only the platforms derived
  // from it can be created.
  registry.Add<KzSampleAudio>("KzSampleAudio");
  registry.Add<KzSampleBlob>("KzSampleBlob");
  registry.Add<KzSampleCollectable>("KzSampleCollectable");
  registry.Add<KzSampleCrate>("KzSampleCrate");
  registry.Add<KzSampleDoor>("KzSampleDoor");
  registry.Add<KzSampleFallingPlatform>("KzSampleFallingPlatform");
  registry.Add<KzSampleGUI>("KzSampleGUI");
  registry.Add<KzSampleLoadLevel>("KzSampleLoadLevel");
  registry.Add<KzSampleMovePlatformOnLand>("KzSampleMovePlatformOnLand");
  registry.Add<KzSampleMovingObject>("KzSampleMovingObject");
  registry.Add<KzSamplePlayer>("KzSamplePlayer");
  registry.Add<KzSampleRestartOnDie>("KzSampleRestartOnDie");
  registry.Add<KzSampleSpikes>("KzSampleSpikes");
}
