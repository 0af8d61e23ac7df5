/*
 * Checks a level against its recorded run and prints one line for each finding. Prove reads the
 * plans, enters the level and calls the checks, most of which play from the same Pilot in forks,
 * so that the game is still at the level's start for the next one. A failed check returns false
 * rather than throwing, and the others go on; exceptions are for a level that cannot be entered or
 * a trial that breaks down. Enter and EnterAgain load the level for a first and a second visit,
 * and hand back a Pilot that fits the game as it then is.
 */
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
// Of 30 shaky tries at least 28 must finish, so two may fail.
constexpr int SHAKY_TRIES = 30, SHAKY_FINISHES = 28;
constexpr int SEEDS = 16;
constexpr int FIRST_DEMANDING_LEVEL = 3;
// Blind mashing: every beat in frames, from several phases of it, with each button and with both in turn.
constexpr int FASTEST_BEAT = 8, SLOWEST_BEAT = 60, PHASES = 3;
// The deaths after which a player may go on from the checkpoint without being asked.
constexpr int FREE_RETRIES = 2;
constexpr int NARROW_WINDOW = 12;  // Frames.
// Frames that the runner must survive without a press after coming back.
constexpr int SAFE_AFTER_RESPAWN = 42;
constexpr int EFFORT = 150;

// Hands the verdict back, so a check can print its line and return its result in one step.
bool Report(bool holds, std::string_view finding) {
  fmt::print("  {} {}\n", holds ? "ok  " : "FAIL", finding);
  return holds;
}

// Finishing is not enough, since a run without gold deadlines can reach the end with gold left
// behind.
bool Succeeded(const Outcome& outcome) { return outcome.end == End::Finished && outcome.gold == GOLD_ITEMS; }

bool ProveRun(const Pilot& start, const Plan& run, std::string_view name) {
  return FromFork([&] {
    const Outcome outcome = Pilot(start).Play(run);
    const float seconds = static_cast<float>(outcome.frame) / FRAME_RATE;
    // With these limits a run passes from 31.5 to 75 seconds.
    return Report(Succeeded(outcome) && seconds >= SHORTEST_RUN + 1.5f && seconds <= LONGEST_RUN,
                  fmt::format("{}: {}; {} gold, {} presses, {:.1f} s", name, outcome.Describe(), outcome.gold,
                              run.size(), seconds));
  });
}

// The game seeds its chance from the clock, so a run must hold whatever the seed.
bool ProveSeeds(Playtest::GameDriver& driver, int level, const Plan& run) {
  const std::vector<Outcome> outcomes = ListFromForks(SEEDS, [&](size_t i) {
    // The restart happens in a fork, so the caller's game keeps its own seed. The Pilot is made
    // after it because it refers to objects of the loaded scene.
    driver.Restart({.seed = i + 1, .editor = true});
    Pilot pilot = Enter(driver, level);
    return pilot.Play(run);
  });
  std::string failures;
  for (size_t i = 0; i < outcomes.size(); ++i) {
    if (!Succeeded(outcomes[i])) failures += fmt::format("; seed {}: {}", i + 1, outcomes[i].Describe());
  }
  return Report(failures.empty(), fmt::format("seeds 1 to {}: the run holds under {}{}", SEEDS,
                                              failures.empty() ? "all" : "not all", failures));
}

// ShakyFailures gives back only the runs that failed, so the finishes are the rest. Its pilot is
// forgiving: a try that loses a life but reaches the end counts as a finish.
bool ProveFair(const Pilot& start, const Plan& run, std::string_view name) {
  const std::vector<Outcome> failures = ShakyFailures(start, run, SHAKY_TRIES);
  const int finishes = SHAKY_TRIES - static_cast<int>(failures.size());
  std::string finding = fmt::format("{}shaky hands: {} of {} finish", name, finishes, SHAKY_TRIES);
  // Names at most four failures, to keep the line short.
  for (const Outcome& failure : failures | std::views::take(4)) finding += "; " + failure.Describe();
  return Report(finishes >= SHAKY_FINISHES, finding);
}

// A player who comes back has learnt the level's lessons and is not stopped for them.
bool ProveReplay(Playtest::GameDriver& driver, int level, const Plan& run, const Plan& replay) {
  // EnterAgain plays the whole first visit and leaves the game on the second, so all of it stays
  // in a fork. Shaky hands are tried only if the replay itself succeeds.
  return FromFork([&] {
    const Pilot again = EnterAgain(driver, level, run);
    return ProveRun(again, replay, "replayed") && ProveFair(again, replay, "replayed with ");
  });
}

enum class Mashing { Jump, Slide, InTurn };

struct Mash {
  std::string Describe() const {
    constexpr std::string_view BUTTONS[] = {"jump", "slide", "jump and slide in turn"};
    return fmt::format("{} every {} from {}", BUTTONS[static_cast<int>(buttons)], beat, phase);
  }

  Plan Presses() const {
    Plan plan;
    // Goes on for 150 seconds of frames, the time after which the pilot gives a run up, so the
    // mashing does not stop before the run does. A phase of INT_MAX gives no presses at all.
    for (int frame = phase, count = 0; frame < LONGEST_RUN * 2 * FRAME_RATE; frame += beat, ++count) {
      const bool slide = buttons == Mashing::Slide || (buttons == Mashing::InTurn && count % 2 == 1);
      plan.push_back({frame, slide ? Button::Slide : Button::Jump});
    }
    return plan;
  }

  Mashing buttons;
  int beat, phase;  // Frames; the first press is at the phase.
  Outcome outcome;
};

std::vector<Mash> Mashes() {
  std::vector<Mash> mashes;
  for (const Mashing buttons : {Mashing::Jump, Mashing::Slide, Mashing::InTurn}) {
    // Mashing in turn repeats only after two beats, so its phases are spread over two.
    const int cycle = buttons == Mashing::InTurn ? 2 : 1;
    for (int beat = FASTEST_BEAT; beat <= SLOWEST_BEAT; ++beat) {
      // For a beat of 8, one button starts at frames 8, 10 and 13, and both in turn at 8, 13 and
      // 18.
      for (int phase = 0; phase < PHASES; ++phase)
        mashes.push_back({buttons, beat, beat + phase * cycle * beat / PHASES});
    }
  }
  return mashes;
}

// Neither idling nor blind mashing may finish the level without a death; finishes after deaths are listed.
bool ProveDemanding(const Pilot& start) {
  // Made lenient so that lost lives and the free retries do not cut a try short; the deaths are
  // judged afterwards.
  Pilot pilot = start;
  pilot.forgiving = true;
  pilot.retries = FREE_RETRIES;
  std::vector<Mash> mashes = Mashes();
  // An empty plan stands for idling. It must stay at index 0, by which the loop below names it.
  mashes.insert(mashes.begin(), {Mashing::Jump, INT_MAX, INT_MAX});
  const std::vector<Outcome> outcomes =
      ListFromForks(mashes.size(), [&](size_t i) { return Pilot(pilot).Play(mashes[i].Presses()); });

  std::string clean, costly;
  for (size_t i = 0; i < mashes.size(); ++i) {
    const Outcome& outcome = outcomes[i];
    if (outcome.end != End::Finished) continue;
    const std::string what = i == 0 ? "idling" : mashes[i].Describe();
    // Any finish without a death fails the check, even one that lost lives or left gold.
    if (outcome.deaths == 0) clean += fmt::format("; {} ({} gold)", what, outcome.gold);
    if (outcome.deaths > 0) costly += fmt::format("; {} ({} deaths)", what, outcome.deaths);
  }
  const std::string tried =
      fmt::format("{} tries: idling, and each button and both in turn every {} to {} frames from {} phases",
                  mashes.size(), FASTEST_BEAT, SLOWEST_BEAT, PHASES);
  // Only a note, which does not affect the result.
  if (!costly.empty()) fmt::print("  note mashing finishes after deaths{}\n", costly);
  return Report(clean.empty(), clean.empty() ? "no mashing finishes without a death (" + tried + ")"
                                             : "mashing finishes without a death" + clean);
}

// How demanding the run is, for the curve from year to year.
void ReportFigures(const Pilot& start, const Plan& run) {
  const Outcome whole = FromFork([&] { return Pilot(start).Play(run); });
  // The windows are judged by whether the run still succeeds, so they mean nothing for one that
  // does not. An empty run has no narrowest window to take.
  if (!Succeeded(whole) || run.empty()) return;
  const std::vector<Window> windows = PressWindows(start, run);
  const Window& narrowest = std::ranges::min(windows, {}, &Window::Width);
  for (const Window& window : windows) {
    if (window.Width() >= NARROW_WINDOW) continue;
    fmt::print("  narrow: {} near ({:.0f}, {:.0f}) works in {} frames, from {} to {}\n",
               Engine::NameOf(window.button), window.x, window.y, window.Width(), window.earliest,
               window.latest);
  }
  fmt::print("  figures: {:.1f} s; narrowest window {} frames ({} near {:.0f}); {} presses under {} frames\n",
             static_cast<float>(whole.frame) / FRAME_RATE, narrowest.Width(),
             Engine::NameOf(narrowest.button), narrowest.x,
             std::ranges::count_if(windows, [](auto& w) { return w.Width() < NARROW_WINDOW; }),
             NARROW_WINDOW);
}

// Kills the runner, who has just passed a checkpoint, and looks for a way to the end from where he comes
// back.
bool ProveRespawn(Playtest::GameDriver& driver, const Outcome& passing, const Plan& run) {
  // The reference turns empty once this runner is gone, which is how the wait below knows that the
  // old one has left. The caller runs all this in a fork, so the kill does not touch the run being
  // followed.
  const Engine::Ref<Vantor::Player> doomed = Game().playerScript;
  doomed->Kill(true, true);
  driver.RunUntil([&] { return !doomed; }, "the respawn");
  // A new Pilot starts at frame 0 and takes the present death count as its base.
  const Pilot start(driver);
  // Coming back must not need a quick press: if he fails within 42 frames of doing nothing, that
  // outcome is reported and no search is made.
  const Outcome idle = FromFork([&] { return Pilot(start).Play({}, SAFE_AFTER_RESPAWN); });

  Plan rest;
  for (const Press& press : run) {
    // Presses already made are dropped and the others counted from the checkpoint: passed at frame
    // 600, a press at 640 comes at 41. They only seed the search, so they need not fit exactly.
    if (press.frame > passing.frame) rest.push_back({press.frame - passing.frame + 1, press.button});
  }
  const Outcome outcome = idle.Failed() ? idle : Search(start, rest, EFFORT).outcome;
  return Report(outcome.end == End::Finished, fmt::format("from the checkpoint at ({:.0f}, {:.0f}): {}",
                                                          passing.x, passing.y, outcome.Describe()));
}

// Follows the run frame by frame in this process, without a fork, and so leaves the game at the
// end of the run. Callers must not use the starting state after it.
bool ProveCheckpoints(Playtest::GameDriver& driver, Pilot pilot, const Plan& run) {
  bool sound = true;
  int lastPassed = 0, longestLeg = 0;
  std::optional<Engine::Vec3> known;
  while (pilot.Play(run, pilot.Now().frame + 1).end == End::Running) {
    const auto& checkpoint = Game().lastCheckpoint;
    // Measured before the checkpoint is looked at, so the frame of arrival belongs to the leg that
    // it ends. The way from the last checkpoint to the end counts as a leg too.
    longestLeg = std::max(longestLeg, pilot.Now().frame - lastPassed);
    // A checkpoint is recognised as new by its position, so each is tried once as long as the same
    // one stays current.
    if (!checkpoint || known == checkpoint->playerPosition) continue;
    known = checkpoint->playerPosition;
    lastPassed = pilot.Now().frame;
    // Uses &= so that the remaining checkpoints are still tried after one has failed.
    sound &= FromFork([&] { return ProveRespawn(driver, pilot.Now(), run); });
  }
  // Passes up to 26 seconds, while the line shows whole seconds rounded down. Standing before the
  // &&, the report is printed whatever the checkpoints gave.
  return Report(longestLeg <= (LONGEST_LEG + 1) * FRAME_RATE,
                fmt::format("longest way to a checkpoint: {} s", longestLeg / FRAME_RATE)) &&
         sound;
}

bool ProveDifficulty(Playtest::GameDriver& driver, int level, const Plan& run, std::string_view name,
                     int difficulty) {
  // Stays set after the return, so the caller runs this in a fork. It is set before the level
  // loads. The run is only a seed for the search here, and the finish need not take the gold.
  Engine::Prefs().SetInt(::Prefs::DIFFICULTY, difficulty);
  const Outcome outcome = Search(Enter(driver, level), run, EFFORT).outcome;
  return Report(outcome.end == End::Finished, fmt::format("on {}: {}", name, outcome.Describe()));
}

}  // namespace

// Loads the level with the same command that scripts use, then makes the Pilot, which needs the
// loaded scene.
Pilot Enter(Playtest::GameDriver& driver, int level) {
  Playtest::ParseCommand(fmt::format("level {}", level))(driver);
  if (driver.Errors() > 0 || !Game().playerScript)
    throw std::runtime_error("that is not a level with a runner");
  return Pilot(driver);
}

// Leaves the game on the second visit. Throws if the first visit does not finish, since the panel
// with the replay button would then not be reached.
Pilot EnterAgain(Playtest::GameDriver& driver, int level, const Plan& firstVisit) {
  Pilot first = Enter(driver, level);
  if (first.Play(firstVisit).end != End::Finished)
    throw std::runtime_error("the first visit does not finish: " + first.Now().Describe());
  // As the player does it: entering anew by number would forget what the level taught him.
  for (const char* line : {"until shown Level End Panel", "until shown Replay", "tap Replay"})
    Playtest::ParseCommand(line)(driver);
  const Engine::Ref<Vantor::Player> leaving = Game().playerScript;
  // Waits for the old runner to go and a new one to be there; a Pilot made sooner would gather the
  // gold of the scene being left.
  driver.RunUntil([&] { return !leaving && Game().playerScript; }, "the level again");
  if (Engine::Scenes().SceneIndex() != level) throw std::runtime_error("the level did not load again");
  return Pilot(driver);
}

std::filesystem::path ReplayFile(const std::filesystem::path& file) {
  // For example, 5.play becomes 5.replay.play.
  return std::filesystem::path(file).replace_extension(".replay.play");
}

bool Prove(Playtest::GameDriver& driver, int level, const std::filesystem::path& file) {
  // Without a file for the second visit, the first run has to fit that visit as well.
  const Plan run = ReadRun(file),
             replay = ReadRun(std::filesystem::exists(ReplayFile(file)) ? ReplayFile(file) : file);
  return FromFork([&] {
    // Each difficulty has its own fork, because the check changes the preference and loads the
    // level anew.
    const bool easy = FromFork([&] { return ProveDifficulty(driver, level, run, "easy", 0); });
    const bool hard = FromFork([&] { return ProveDifficulty(driver, level, run, "hard", 2); });
    const Pilot start = Enter(driver, level);
    // The results are stored before they are combined, so that one failure does not keep the later
    // checks from running and printing.
    const bool recorded = ProveRun(start, run, "run");
    const bool seeded = ProveSeeds(driver, level, run);
    const bool fair = ProveFair(start, run, "");
    // EnterAgain would throw on a run that does not finish, so a failed run skips this check and
    // counts as not replayed.
    const bool replayed = recorded && ProveReplay(driver, level, run, replay);
    const bool demanding = level < FIRST_DEMANDING_LEVEL || ProveDemanding(start);
    if (recorded) ReportFigures(start, run);
    // Comes last because it plays the run on in this process, and first in the condition so that
    // it runs whatever the others gave.
    return ProveCheckpoints(driver, start, run) && easy && hard && recorded && seeded && fair && replayed &&
           demanding;
  });
}

}  // namespace Routes
