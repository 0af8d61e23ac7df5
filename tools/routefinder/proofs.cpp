#include "routefinder/proofs.h"

#include "core/game_manager.h"
#include "engine/storage/preferences.h"
#include "player/player.h"
#include "playtest/commands.h"
#include "routefinder/fairness.h"
#include "routefinder/fork.h"
#include "routefinder/search.h"

namespace Routes {
namespace {

using End = Outcome::End;
using Engine::FRAME_RATE;
using Vantor::Game;

constexpr int SHORTEST_RUN = 30, LONGEST_RUN = 75, LONGEST_LEG = 25;  // Seconds.
constexpr int SHAKY_TRIES = 30, SHAKY_FINISHES = 28;
constexpr int FIRST_DEMANDING_LEVEL = 3;
constexpr int BEATS[] = {0, 6, 10, 15, 20, 24, 30, 36, 40, 45, 50, 60, 90};  // Frames; 0 is idling.
constexpr int SAFE_AFTER_RESPAWN = 42;
constexpr int EFFORT = 150;

bool Report(bool holds, std::string_view finding) {
  fmt::print("  {} {}\n", holds ? "ok  " : "FAIL", finding);
  return holds;
}

bool ProveRun(const Pilot& start, const Plan& run) {
  return FromFork([&] {
    const Outcome outcome = Pilot(start).Play(run);
    const float seconds = static_cast<float>(outcome.frame) / FRAME_RATE;
    return Report(outcome.end == End::Finished && outcome.gold == GOLD_ITEMS &&
                      seconds >= SHORTEST_RUN + 1.5f && seconds <= LONGEST_RUN,
                  fmt::format("run: {}; {} gold, {} presses, {:.1f} s", outcome.Describe(), outcome.gold,
                              run.size(), seconds));
  });
}

bool ProveFair(const Pilot& start, const Plan& run) {
  const std::vector<Outcome> failures = ShakyFailures(start, run, SHAKY_TRIES);
  const int finishes = SHAKY_TRIES - static_cast<int>(failures.size());
  std::string finding = fmt::format("shaky hands: {} of {} finish", finishes, SHAKY_TRIES);
  for (const Outcome& failure : failures | std::views::take(4)) finding += "; " + failure.Describe();
  return Report(finishes >= SHAKY_FINISHES, finding);
}

bool ProveDemanding(const Pilot& start) {
  Pilot pilot = start;
  pilot.forgiving = true;
  for (const int beat : BEATS) {
    Plan steady;
    for (int frame = beat; beat > 0 && frame < 2 * LONGEST_RUN * FRAME_RATE; frame += beat)
      steady.push_back({frame, Button::Jump});
    if (FromFork([&] { return pilot.Play(steady); }).Failed()) continue;
    return Report(false, fmt::format("a jump every {} frames gets through", beat));
  }
  return Report(true, "no steady beat gets through");
}

// Kills the runner, who has just passed a checkpoint, and looks for a way to the end from where he comes
// back.
bool ProveRespawn(Playtest::GameDriver& driver, const Outcome& passing, const Plan& run) {
  const Engine::Ref<Vantor::Player> doomed = Game().playerScript;
  doomed->Kill(true, true);
  driver.RunUntil([&] { return !doomed; }, "the respawn");
  const Pilot start(driver);
  const Outcome idle = FromFork([&] { return Pilot(start).Play({}, SAFE_AFTER_RESPAWN); });

  Plan rest;
  for (const Press& press : run) {
    if (press.frame > passing.frame) rest.push_back({press.frame - passing.frame + 1, press.button});
  }
  const Outcome outcome = idle.Failed() ? idle : Search(start, rest, EFFORT).outcome;
  return Report(outcome.end == End::Finished, fmt::format("from the checkpoint at ({:.0f}, {:.0f}): {}",
                                                          passing.x, passing.y, outcome.Describe()));
}

bool ProveCheckpoints(Playtest::GameDriver& driver, Pilot pilot, const Plan& run) {
  bool sound = true;
  int lastPassed = 0, longestLeg = 0;
  std::optional<Engine::Vec3> known;
  while (pilot.Play(run, pilot.Now().frame + 1).end == End::Running) {
    const auto& checkpoint = Game().lastCheckpoint;
    longestLeg = std::max(longestLeg, pilot.Now().frame - lastPassed);
    if (!checkpoint || known == checkpoint->playerPosition) continue;
    known = checkpoint->playerPosition;
    lastPassed = pilot.Now().frame;
    sound &= FromFork([&] { return ProveRespawn(driver, pilot.Now(), run); });
  }
  return Report(longestLeg <= (LONGEST_LEG + 1) * FRAME_RATE,
                fmt::format("longest way to a checkpoint: {} s", longestLeg / FRAME_RATE)) &&
         sound;
}

bool ProveDifficulty(Playtest::GameDriver& driver, int level, const Plan& run, std::string_view name,
                     int difficulty) {
  Engine::Prefs().SetInt(::Prefs::DIFFICULTY, difficulty);
  const Outcome outcome = Search(Enter(driver, level), run, EFFORT).outcome;
  return Report(outcome.end == End::Finished, fmt::format("on {}: {}", name, outcome.Describe()));
}

}  // namespace

Pilot Enter(Playtest::GameDriver& driver, int level) {
  Playtest::ParseCommand(fmt::format("level {}", level))(driver);
  if (driver.Errors() > 0 || !Game().playerScript)
    throw std::runtime_error("that is not a level with a runner");
  return Pilot(driver);
}

bool Prove(Playtest::GameDriver& driver, int level, const Plan& run) {
  return FromFork([&] {
    const bool easy = FromFork([&] { return ProveDifficulty(driver, level, run, "easy", 0); });
    const bool hard = FromFork([&] { return ProveDifficulty(driver, level, run, "hard", 2); });
    const Pilot start = Enter(driver, level);
    const bool recorded = ProveRun(start, run);
    const bool fair = ProveFair(start, run);
    const bool demanding = level < FIRST_DEMANDING_LEVEL || ProveDemanding(start);
    return ProveCheckpoints(driver, start, run) && easy && hard && recorded && fair && demanding;
  });
}

}  // namespace Routes
