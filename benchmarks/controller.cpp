/*
 * Times whole frames of a game in which a hero runs right by itself over ten repeats of ground and
 * ramps. The scene is given as text and added to the content, so that it loads by name like one
 * from a file.
 */
#include <benchmark/benchmark.h>

#include "app/game.h"
#include "controller/character_controller.h"
#include "engine/content/library.h"

namespace {

constexpr float COURSE_END = 23000;

// A whole frame with nothing in it but a character who runs over hills.
void RunOverHills(benchmark::State& state) {
  App::Game game({});
  Engine::Content().Add("scenes/hills.yaml", Engine::Node::Parse(R"(
objects:
  - {use: sample-hero, KzCharacterController: {m_basic: {m_autoMove: Right}}}
  - {use: ground, repeat: 10, at: [$i * 2400 - 400, 0], width: 800}
  - {use: ramp, repeat: 10, at: [$i * 2400 + 400, 0]}
  - {use: ramp, repeat: 10, at: [$i * 2400 + 1200, 200], rise: -200})",
                                                                 "hills"));
  Engine::Scenes().LoadSceneNow("hills");
  KzCharacterController& hero = *Engine::Scenes().FindFirst<KzCharacterController>();
  for (auto _ : state) {
    game.Step();
    if (hero.Position().x < COURSE_END) continue;
    // Ten stretches 2400 apart make 24000 units, so the hero goes back to the origin before the
    // hills run out, however many frames are timed.
    hero.Object().SetPosition(Engine::Vec2());
    hero.ResetController();
  }
}

BENCHMARK(RunOverHills)->Unit(benchmark::kMicrosecond);

}  // namespace
