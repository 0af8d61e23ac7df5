/*
 * Has simulated players play one arcade game and prints how long their tries lasted, judges those
 * lengths, or writes one try as a playtest script. Run picks the mode from the arguments, and each
 * mode goes through PlayOnce, which starts a fresh driver, enters the level and lets a Hand play
 * by what the game's Sight tells it. Failures travel as exceptions to main, so exit status 1 means
 * a failed check and 2 that the work broke off.
 */
#include <fmt/core.h>

#include <algorithm>
#include <fstream>

#include "arcadebot/sights.h"
#include "engine/scene/time.h"
#include "playtest/commands.h"
#include "playtest/script.h"

namespace Arcade {
namespace {

using Engine::FRAME_RATE;

constexpr std::string_view USAGE = R"(usage: arcadebot LEVEL [TRIES]
       arcadebot check LEVEL
       arcadebot record LEVEL RUN.play

Plays an arcade game (level 9, 18, 27 or 36) as a newcomer, who presses sensibly but late and misjudges, and as a
practised player, each on its own seed from 1 on, and prints how long each try lasted.
check   fails unless a newcomer's median try lasts 24 to 40 seconds and a practised player's at least three times
        as long.
record  writes a newcomer's first try, on the seed that playtest uses, as a run that scores and is lost.)";

constexpr int CHECKED_TRIES = 31;
constexpr float SHORTEST_FIRST_TRY = 24, LONGEST_FIRST_TRY = 40, PRACTICE_PAYS = 3;

// The reference stays good after the span is gone, as the table behind Games() is static.
const Game& GameOf(int level) {
  const auto games = Games();
  const auto game = std::ranges::find(games, level, &Game::level);
  if (game == games.end()) throw std::runtime_error(std::string(USAGE));
  return *game;
}

Try PlayOnce(const Game& game, Skill skill, uint64_t seed) {
  Playtest::GameDriver driver({.seed = seed, .editor = true}, {1280, 720});
  driver.quiet = true;
  Playtest::ParseCommand(fmt::format("level {}", game.level))(driver);
  // Only after the level command: a sight looks up its objects as it is made, and throws if one
  // isn't there.
  const auto sight = game.see();
  Try played = Hand(skill, seed).Play(driver, *sight);
  if (driver.Errors() > 0) throw std::runtime_error(fmt::format("the game logged an error on seed {}", seed));
  return played;
}

// In seconds, of each try, on seeds 1 to `tries`.
float MedianTry(const Game& game, Skill skill, int tries) {
  std::vector<float> lengths;
  for (int seed = 1; seed <= tries; ++seed)
    lengths.push_back(static_cast<float>(PlayOnce(game, skill, static_cast<uint64_t>(seed)).frames) /
                      FRAME_RATE);
  std::ranges::sort(lengths);
  // With 31 tries this is the sixteenth shortest; with an even number it is the upper of the
  // middle two.
  const float median = lengths[lengths.size() / 2];
  fmt::print("{} {}: median {:.1f} s, shortest {:.1f}, longest {:.1f}\n", game.title, skill.name, median,
             lengths.front(), lengths.back());
  std::fflush(stdout);
  return median;
}

bool Check(const Game& game) {
  // Both medians are taken before either is judged, so both lines are printed even when the first
  // fails.
  const float first = MedianTry(game, NEWCOMER, CHECKED_TRIES),
              practised = MedianTry(game, PRACTISED, CHECKED_TRIES);
  bool good = true;
  if (first < SHORTEST_FIRST_TRY || first > LONGEST_FIRST_TRY) {
    fmt::print("  FAIL a first try should last {:.0f} to {:.0f} s\n", SHORTEST_FIRST_TRY, LONGEST_FIRST_TRY);
    good = false;
  }
  // Measured against the newcomer's actual median, not the limits: 30 s there asks for at least 90
  // s here.
  if (practised < PRACTICE_PAYS * first) {
    fmt::print("  FAIL practice should make a game last {:.0f} times as long\n", PRACTICE_PAYS);
    good = false;
  }
  return good;
}

void Record(const Game& game, const std::string& file) {
  constexpr uint64_t PLAYTEST_SEED = 1;
  // The script holds only presses and the frames between them, so it fits just the game that this
  // seed produces.
  const Try played = PlayOnce(game, NEWCOMER, PLAYTEST_SEED);
  std::ofstream run(file);
  run << fmt::format("# {}: a newcomer's first game, which scores and is lost.\nlevel {}\n", game.title,
                     game.level);
  for (const std::string& line : played.script) run << line << '\n';
  run << fmt::format("until shown Level End Panel\nexpect completed true\nexpect score {}\n", played.score);
  // A stream that failed to open stays failed, so this one test covers opening as well as writing.
  if (!run.flush()) throw std::runtime_error("cannot write " + file);
  fmt::print("{}: {:.1f} s, {} points\n", file, static_cast<float>(played.frames) / FRAME_RATE, played.score);
}

bool Run(std::span<const std::string> arguments) {
  // Reads its argument only when called, so each use has to follow a test of the size.
  const auto level = [&](size_t at) { return Playtest::Words(arguments[at]).Count(); };
  if (arguments.size() == 2 && arguments[0] == "check") return Check(GameOf(level(1)));
  if (arguments.size() == 3 && arguments[0] == "record") {
    Record(GameOf(level(1)), arguments[2]);
    return true;
  }
  if (arguments.empty() || arguments.size() > 2) throw std::runtime_error(std::string(USAGE));
  const Game& game = GameOf(level(0));
  const int tries = arguments.size() == 2 ? level(1) : CHECKED_TRIES;
  for (const Skill skill : {NEWCOMER, PRACTISED}) MedianTry(game, skill, tries);
  return true;
}

}  // namespace
}  // namespace Arcade

int main(int count, char** values) {
  try {
    return Arcade::Run(std::vector<std::string>(values + 1, values + count)) ? 0 : 1;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 2;
  }
}
