/*
 * Adds the classes whose headers it can see, and leaves those in unnamed namespaces, such as the
 * flashes, to their own file's function.
 */
#include "level/effects/components.h"

#include "level/effects/colorize.h"
#include "level/effects/fade.h"

void RegisterEffectComponents(Engine::Registry& registry) {
  registry.Add<Builder::Colorizable>("Builder::Colorizable");
  registry.Add<Builder::Colorize>("Builder::Colorize");
  registry.Add<Builder::Fade>("Builder::Fade");
  RegisterFlashes(registry);
  RegisterShowHide(registry);
  RegisterSorting(registry);
  RegisterSoundTriggers(registry);
  RegisterVisuals(registry);
}
