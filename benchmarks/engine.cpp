/*
 * Times the engine under load: frames of a crowded scene, the loading of one, and the parsing of a
 * long map. Prepare registers the moving component and both templates, SceneText writes a scene
 * that uses them, and Load parses that text and opens it.
 */
#include <benchmark/benchmark.h>

#include "app/game.h"
#include "engine/content/library.h"
#include "engine/scene/component.h"

namespace {

using namespace Engine;

constexpr int MOVERS = 200;

class Wanderer final : public Component {
  void OnUpdate() override { Object().Move({std::sin(Now()) * 10, std::cos(Now()) * 3}); }
};

// One line to an object, as a level is written. The movers pass through the first of the scenery.
std::string SceneText(int64_t resting) {
  std::string text = "objects:\n";
  // Rows of 200, both ways 150 apart: crate 200 starts the second row at x = 0, y = 150, and 1800
  // crates fill nine rows.
  for (int i = 0; i < resting; ++i)
    text += fmt::format("- {{use: crate, at: [{}, {}]}}\n", i % 200 * 150, i / 200 * 150);
  for (int i = 0; i < MOVERS; ++i) text += fmt::format("- {{use: wanderer, at: [{}, 400]}}\n", i * 150);
  return text;
}

// Must run before Load, whose scene names both templates.
void Prepare() {
  Use<Registry>().Add<Wanderer>("Wanderer");
  Content().Add("templates/crate.yaml", Node::Parse("{BoxCollider: {}}", "crate"));
  Content().Add("templates/wanderer.yaml",
                Node::Parse("{Wanderer: {}, BoxCollider: {trigger: true}}", "wanderer"));
}

void Load(const std::string& text) {
  Content().Add("scenes/crowd.yaml", Node::Parse(text, "crowd"));
  Scenes().LoadSceneNow("crowd");
}

void StepCrowd(benchmark::State& state) {
  App::Game game({});
  Prepare();
  Load(SceneText(state.range(0)));
  // One frame goes untimed, so that work done only in the first after a load stays out of the
  // figure.
  game.Step();
  for (auto _ : state) game.Step();
}

void LoadCrowd(benchmark::State& state) {
  App::Game game({});
  Prepare();
  // Written once outside the loop; its parsing, inside Load, is timed.
  const std::string text = SceneText(state.range(0));
  for (auto _ : state) {
    Load(text);
    game.Step();
  }
}

// A map of that many keys, such as a hand-made settings file that has run away.
void ParseKeys(benchmark::State& state) {
  std::string text;
  for (int64_t i = 0; i < state.range(0); ++i) text += fmt::format("key{}: {}\n", i, i);
  for (auto _ : state) benchmark::DoNotOptimize(Node::Parse(text, "keys"));
  state.SetComplexityN(state.range(0));
}

BENCHMARK(StepCrowd)->Arg(1800)->Arg(18000)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadCrowd)->Arg(1800)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseKeys)->Arg(5'000)->Arg(40'000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
