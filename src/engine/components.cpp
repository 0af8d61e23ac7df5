/*
 * Fills a registry with the component classes of the engine, each under the name that content uses
 * for it. BlueprintMaker later asks the registry for a class by that name, so this has to run
 * before content with components is turned into blueprints.
 */
#include "engine/components.h"

#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/effects/parallax.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/idle_sprite.h"
#include "engine/render/light.h"
#include "engine/render/mesh_explosion.h"
#include "engine/render/shapes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/storage/database_access.h"
#include "engine/ui/components.h"

namespace Engine {

// The text is the key that content writes. BlueprintMaker takes a key for a component only if it
// starts with a capital letter, and looks up just the part before the first space, so a name here
// needs the capital and cannot contain a space.
void RegisterComponents(Registry& registry) {
  registry.Add<Animator>("Animator");
  registry.Add<AudioSource>("AudioSource");
  registry.Add<BoxCollider>("BoxCollider");
  registry.Add<CircleCollider>("CircleCollider");
  registry.Add<DatabaseAccess>("DatabaseAccess");
  registry.Add<Path>("Path");
  registry.Add<PolygonCollider>("PolygonCollider");
  registry.Add<PreparedTweens>("PreparedTweens");
  registry.Add<RigidBody>("RigidBody");
  registry.Add<SaveStateText>("SaveStateText");
  registry.Add<Timeline>("Timeline");

  registry.Add<Camera>("Camera");
  registry.Add<Darkness>("Darkness");
  registry.Add<Light>("Light");
  registry.Add<LineGrid>("LineGrid");
  registry.Add<LineRenderer>("LineRenderer");
  registry.Add<MeshExplosion>("MeshExplosion");
  registry.Add<ParallaxBackground>("ParallaxBackground");
  registry.Add<ParticleSystem>("ParticleSystem");
  registry.Add<Polygon>("Polygon");
  registry.Add<IdleSprite>("IdleSprite");
  registry.Add<SpriteRenderer>("SpriteRenderer");
  registry.Add<TextMesh>("TextMesh");
  RegisterInterface(registry);
}

}  // namespace Engine
