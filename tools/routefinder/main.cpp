#include <fmt/core.h>

#include "playtest/script.h"
#include "routefinder/fairness.h"
#include "routefinder/fork.h"
#include "routefinder/proofs.h"
#include "routefinder/search.h"

namespace Routes {
namespace {

constexpr std::string_view USAGE = R"(usage: routefinder find LEVEL RUN.play [HINT...]
       routefinder prove LEVEL RUN.play

find   searches for a run that takes all the gold and loses no life, writes it and proves the level. It starts from the
       run in the file, or from hints: presses in order, each an x to pass and j or s, as in 2400j 2590j 3100s.
       If it fails, RUN.play.partial is the run that came furthest. When the run does not fit a second visit, with
       the lessons learnt, it finds one for that too, in RUN.replay.play.
prove  only checks the level and its run.)";

constexpr std::string_view CLOSING_LINES =
    "until shown Level End Panel\nexpect completed true\nexpect gold 3\nexpect lives 3\nexpect deaths 0\n";
constexpr int EFFORT = 160;
// Frames of progress after the nearest approach to a gold item, by which it counts as missed.
constexpr int GOLD_GRACE = 25;

// A press is made when the runner passes its x, either way, or has been standing near it for a moment.
Plan FollowHints(Pilot pilot, std::span<const std::string> hints) {
  constexpr int STANDING = 20;
  constexpr float NEAR = 150;
  pilot.forgiving = true;
  Plan plan;
  for (const std::string& hint : hints) {
    const float x = Playtest::Words(hint.substr(0, hint.size() - 1)).Number();
    for (int idle = 0; pilot.Now().end == Outcome::End::Running;) {
      const Outcome before = pilot.Now(), after = pilot.Play(plan, before.frame + 1);
      // Waiting at the top of a ladder counts as progress, so look at where he is too.
      const bool still = after.progress == before.progress || (after.x == before.x && after.y == before.y);
      idle = still ? idle + 1 : 0;
      const bool passed = before.frame > 0 && (before.x < x) != (after.x < x);
      if (!passed && (idle < STANDING || std::abs(after.x - x) > NEAR)) continue;
      plan.push_back({after.frame, hint.ends_with('s') ? Button::Slide : Button::Jump});
      break;
    }
  }
  return plan;
}

// First any way to the end, which shows where each gold item is passed; then a way that takes them there.
bool FindFrom(Pilot start, const Plan& seed, int level, const std::filesystem::path& file,
              std::string_view heading) {
  Route route = Search(start, seed, EFFORT);
  if (!route.outcome.Failed()) {
    for (size_t i = 0; i < GOLD_ITEMS; ++i) {
      const Outcome::Approach& approach = route.outcome.approaches[i];
      start.goldDeadlines[i] = std::min(approach.progress + GOLD_GRACE, route.outcome.progress - 1);
    }
    route = Search(start, route.plan, EFFORT);
  }

  const std::filesystem::path partial = file.string() + ".partial";
  if (route.outcome.Failed()) {
    fmt::print("  FAIL no route; the furthest: {}\n", route.outcome.Describe());
    std::erase_if(route.plan, [&](const Press& press) { return press.frame >= route.outcome.frame; });
    const int rest = route.outcome.frame - (route.plan.empty() ? 0 : route.plan.back().frame);
    WriteRun(partial, level, route.plan, fmt::format("wait {}\n", rest), heading);
    return false;
  }
  WriteRun(file, level, Centred(start, route.plan), CLOSING_LINES, heading);
  std::filesystem::remove(partial);
  return true;
}

bool Find(Playtest::GameDriver& driver, int level, const std::filesystem::path& file,
          std::span<const std::string> hints) {
  const Pilot start = Enter(driver, level);
  const Plan seed = hints.empty() ? ReadRun(file) : ListFromFork([&] { return FollowHints(start, hints); });
  return FindFrom(start, seed, level, file, "");
}

// A player who comes back has learnt the level's lessons and is not stopped for them. When the run does not
// fit his second visit as well, that visit gets a run of its own.
bool FindReplay(Playtest::GameDriver& driver, int level, const std::filesystem::path& file) {
  const Plan run = ReadRun(file);
  const Pilot again = EnterAgain(driver, level, run);
  const std::filesystem::path replayFile = ReplayFile(file);
  const Outcome outcome = FromFork([&] { return Pilot(again).Play(run); });
  if (outcome.end == Outcome::End::Finished && outcome.gold == GOLD_ITEMS) {
    std::filesystem::remove(replayFile);
    return true;
  }
  fmt::print("  the run does not fit a second visit: {}; finding one for {}\n", outcome.Describe(),
             replayFile.string());
  const Plan seed = std::filesystem::exists(replayFile) ? ReadRun(replayFile) : run;
  return FindFrom(
      again, seed, level, replayFile,
      fmt::format("# A second visit, after {}: routefinder prove plays it so.\n", file.filename().string()));
}

bool Run(std::span<const std::string> arguments) {
  if (arguments.size() < 3 || (arguments[0] != "find" && arguments[0] != "prove"))
    throw std::runtime_error(std::string(USAGE));
  const int level = Playtest::Words(arguments[1]).Count();
  const std::filesystem::path file = arguments[2];
  Playtest::GameDriver driver({.editor = true}, {1280, 720});
  driver.quiet = true;
  fmt::print("level {}\n", level);
  if (arguments[0] == "find" && (!FromFork([&] { return Find(driver, level, file, arguments.subspan(3)); }) ||
                                 !FromFork([&] { return FindReplay(driver, level, file); }))) {
    return false;
  }
  return Prove(driver, level, file);
}

}  // namespace
}  // namespace Routes

int main(int count, char** values) {
  try {
    return Routes::Run(std::vector<std::string>(values + 1, values + count)) ? 0 : 1;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 2;
  }
}
