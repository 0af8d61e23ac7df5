/*
 * Adds the core component types to the registry, some here and the rest through one function per
 * group.
 */
#include "core/components.h"

#include "core/clock.h"
#include "core/continue.h"
#include "core/game_manager.h"
#include "core/level_completer.h"
#include "core/level_scene.h"
#include "core/story/components.h"
#include "core/tallies.h"
#include "core/time_keeper.h"

void RegisterCoreComponents(Engine::Registry& registry) {
  // The compiler does not check these strings against the types, so renaming a class means
  // changing its string by hand.
  registry.Add<Builder::Level>("Builder::Level");
  registry.Add<Builder::LoadScene>("Builder::LoadScene");
  registry.Add<Vantor::Clock>("Vantor::Clock");
  registry.Add<Vantor::ClockStopper>("Vantor::ClockStopper");
  registry.Add<Vantor::Continue>("Vantor::Continue");
  registry.Add<Vantor::Countdown>("Vantor::Countdown");
  registry.Add<Vantor::Counter>("Vantor::Counter");
  registry.Add<Vantor::GameManager>("Vantor::GameManager");
  registry.Add<Vantor::LevelCompleter>("Vantor::LevelCompleter");
  registry.Add<Vantor::Score>("Vantor::Score");
  registry.Add<Vantor::TimeKeeper>("Vantor::TimeKeeper");
  // These groups list their own types, so a new component of one belongs in its function.
  RegisterEndPoint(registry);
  RegisterOpening(registry);
  RegisterVelocar(registry);
  RegisterWorldEnds(registry);
  RegisterStartUpComponents(registry);
}
