#include <benchmark/benchmark.h>

#include "backend/paint/painter.h"
#include "backend/paint/png.h"
#include "engine/input/input.h"
#include "engine/render/picture.h"
#include "playtest/commands.h"
#include "stopwatch.h"

namespace {

using Stopwatch::Clock;
using Stopwatch::MillisecondsSince;

// A level's art from nothing: the first picture, which decodes what is in view; the rest, which is decoded
// while the level plays; and for comparison the painting alone. Each figure is the least over the repeats.
void DecodeLevelArt(benchmark::State& state) {
  Playtest::GameDriver driver({.editor = true}, {1280, 720});
  driver.quiet = true;
  Playtest::ParseCommand(fmt::format("level {}", state.range(0)))(driver);
  Backend::Bitmap screen(1280, 720);
  Engine::Input().screenSize = {screen.width, screen.height};
  const auto art = Engine::SpritesInWorld();

  double first = 1e9, all = 1e9, painted = 1e9;
  for (auto _ : state) {
    Backend::Painter painter;
    const Clock::time_point start = Clock::now();
    painter.Prepare(art, Engine::Input().screenSize);
    painter.Paint(Engine::DrawScreen(), screen.Target());
    first = std::min(first, MillisecondsSince(start));
    painter.FinishLoading();
    all = std::min(all, MillisecondsSince(start));
    const Clock::time_point again = Clock::now();
    painter.Paint(Engine::DrawScreen(), screen.Target());
    painted = std::min(painted, MillisecondsSince(again));
  }
  state.counters["first_picture_ms"] = first;
  state.counters["all_ms"] = all;
  state.counters["painting_ms"] = painted;
}
BENCHMARK(DecodeLevelArt)
    ->Arg(1)
    ->Arg(10)
    ->Arg(19)
    ->Arg(28)
    ->Arg(37)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
