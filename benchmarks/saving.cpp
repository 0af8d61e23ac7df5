/*
 * Times the save as it lies in a folder on disk: opening it, reading records, checking
 * achievements and writing a change. Each benchmark has a folder of its own for as long as it
 * runs.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/game.h"
#include "models/achievement.h"
#include "models/level.h"
#include "models/player.h"

namespace {

// A save on the real disk.
struct TemporarySave {
  ~TemporarySave() { std::filesystem::remove_all(options.saveFolder); }

  // The process id keeps two runs at the same time out of each other's folder.
  App::Options options{std::filesystem::temp_directory_path() /
                       ("glorvane-saving-" + std::to_string(getpid()))};
};

void OpenSave(benchmark::State& state) {
  const TemporarySave save;
  // The game is made and destroyed in each pass, so both are timed. Only the first pass finds the
  // folder new.
  for (auto _ : state) {
    const App::Game game(save.options);
    benchmark::DoNotOptimize(Models::Player::Load());
  }
}

void LoadRecords(benchmark::State& state) {
  const TemporarySave save;
  const App::Game game(save.options);
  for (auto _ : state) {
    Models::Player::Load().UpdateItemCounts();
    benchmark::DoNotOptimize(Models::Level::Load(1));
  }
}

void CheckAchievements(benchmark::State& state) {
  const TemporarySave save;
  const App::Game game(save.options);
  for (auto _ : state) benchmark::DoNotOptimize(Models::Achievement::Check(1, 1, 0, 0));
}

void CommitToDisk(benchmark::State& state) {
  const TemporarySave save;
  const App::Game game(save.options);
  Models::Player player = Models::Player::Load();
  for (auto _ : state) player.UpdateTokens(1);
}

}  // namespace

BENCHMARK(OpenSave)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckAchievements)->Unit(benchmark::kMillisecond);
// Real time, because a wait for the disk uses next to no processor time.
BENCHMARK(CommitToDisk)->Unit(benchmark::kMillisecond)->UseRealTime();
