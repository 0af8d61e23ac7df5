#include <benchmark/benchmark.h>

#include <fstream>

#include "core/names.h"
#include "engine/scene/component.h"
#include "playtest/commands.h"
#include "stopwatch.h"

namespace {

using Stopwatch::Clock;
using Stopwatch::MillisecondsSince;

// Plays a level's recorded run. Each frame's time is the least over all repeats, which leaves out the
// machine's own hiccups.
void RecordedRun(benchmark::State& state) {
  double load = 1e9;
  std::vector<double> frames;
  for (auto _ : state) {
    Playtest::GameDriver driver({.editor = true}, {1280, 720});
    driver.quiet = true;
    std::ifstream script(fmt::format("{}/{:02}.play", RECORDED_RUNS, state.range(0)));
    std::string line;
    while (std::getline(script, line) && !line.starts_with("level")) continue;
    // What is timed is the level alone, not the start of the game.
    driver.RunUntil([] { return Engine::Scenes().SceneName() != ::Scenes::BOOTSTRAP; }, "the start-up");
    Clock::time_point start = Clock::now();
    Playtest::ParseCommand(line)(driver);
    load = std::min(load, MillisecondsSince(start));

    size_t frame = 0;
    start = Clock::now();
    Engine::Scenes().Subscribe(Engine::Phase::FrameEnd, [&] {
      if (frame == frames.size()) frames.push_back(1e9);
      frames[frame] = std::min(frames[frame], MillisecondsSince(std::exchange(start, Clock::now())));
      ++frame;
    });
    while (std::getline(script, line)) Playtest::ParseCommand(line)(driver);
  }

  double total = 0;
  for (const double frame : frames) total += frame;
  state.counters["times_real_time"] = static_cast<double>(frames.size()) * 1000 / Engine::FRAME_RATE / total;
  state.counters["slowest_frame_ms"] = std::ranges::max(frames);
  state.counters["load_ms"] = load;
}

BENCHMARK(RecordedRun)->DenseRange(1, 44)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
