/*
 * Drives the game with random keys, taps and touches, frame by frame, until the time asked for has
 * run or something goes wrong. Play may act before each frame, then runs it, and at intervals
 * draws the screen and looks for a standstill. The monkey's choices all draw on one seeded
 * generator, so an added or dropped draw shifts those after it. A failure is thrown out of Play
 * and ends in exit status 1.
 */
#include <fmt/core.h>

#include "core/game_manager.h"
#include "engine/render/picture.h"
#include "engine/ui/touches.h"
#include "playtest/commands.h"
#include "playtest/script.h"
#include "playtest/state.h"

namespace {

using namespace Engine;

constexpr std::string_view USAGE = R"(usage: monkey SEED MINUTES [advanced]

Taps and types at random for that many minutes of game, from an empty save, or dropping into levels all over the game.
It fails on a logged error, and when nothing that it presses changes anything any more.)";

constexpr int MINUTE = 60 * FRAME_RATE;
constexpr int LONGEST_STANDSTILL = 2 * MINUTE;
constexpr int LEVEL_VISIT = MINUTE;
constexpr int FRAMES_BETWEEN_PICTURES = 97;

constexpr Key KEYS[] = {Key::Return, Key::Space, Key::Escape, Key::Up, Key::Down, Key::Left, Key::Right};

class Monkey {
 public:
  Monkey(uint64_t seed, bool advanced)
      : driver({.seed = seed, .editor = true}, {1280, 720}), whim(seed), advanced(advanced) {
    driver.quiet = true;
  }

  void Play(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      // True on frame 0 too, so an advanced run is in a level before its first press.
      if (advanced && frame % LEVEL_VISIT == 0) EnterSomeLevel();
      if (whim.Range(0, 10) == 0) Act();
      driver.RunFrames(1);
      if (frame % FRAMES_BETWEEN_PICTURES == 0) DrawScreen();
      if (frame % FRAME_RATE == 0) WatchForStandstill();
      if (driver.Errors() > 0) Fail("an error was logged");
    }
  }

 private:
  void EnterSomeLevel() {
    const int level = whim.Range(1, Models::LAST_LEVEL + 1);
    Playtest::ParseCommand(fmt::format("level {}", level))(driver);
  }

  // Mostly it plays, or it would spend its life in the pause menu.
  void Act() {
    const bool playing = Vantor::Game().simplePlayer && Time().Scale() >= 1 && !Vantor::Game().LevelEnded();
    // About one act in forty falls through to the choices below even during play, so pausing and
    // menus still get their turn.
    if (playing && whim.Range(0, 40) > 0) return Strike(whim.Range(0, 4) > 0 ? Key::Return : Key::Space);
    switch (whim.Range(0, 4)) {
      case 0:
        return Strike(whim.Pick(KEYS));
      case 1:
        return Touch();
      default:
        if (const auto names = Touches().ReachableNames(); !names.empty()) Touches().Tap(whim.Pick(names));
    }
  }

  // Both reports come before the next frame runs, so the key goes down and up within a single
  // frame.
  static void Strike(Key key) {
    Input().ReportKey(key, true);
    Input().ReportKey(key, false);
  }

  // Any of three fingers does anything anywhere, in no sensible order.
  void Touch() {
    const auto kind = static_cast<PointerEvent::Kind>(whim.Range(0, 3));
    Input().ReportPointer({kind, whim.Range(0, 3), Input().screenSize * Vec2{whim.Value(), whim.Value()}});
  }

  void WatchForStandstill() {
    std::string situation;
    // The frame number is left out because it would differ at each look and hide any standstill.
    for (const auto& [key, value] : Playtest::State()) situation += key == "frame" ? "" : value;
    // The exchange stores the new situation while comparing the old. Looks are FRAME_RATE frames
    // apart, so a change that is undone between two of them goes unnoticed.
    if (std::exchange(lastSituation, situation) != situation) lastChange = Time().Frame();
    if (Time().Frame() - lastChange > LONGEST_STANDSTILL) Fail("there is no progress and no way out");
  }

  [[noreturn]] void Fail(std::string_view problem) {
    // Has to come before the throw, which destroys the driver along with the Monkey.
    Playtest::ParseCommand("state")(driver);
    throw std::runtime_error(std::string(problem));
  }

  Playtest::GameDriver driver;
  RandomGenerator whim;
  bool advanced;
  std::string lastSituation;
  int64_t lastChange = 0;
};

}  // namespace

int main(int count, char** values) {
  try {
    const bool advanced = count == 4 && std::string_view(values[3]) == "advanced";
    if (count != 3 && !advanced) throw std::runtime_error(std::string(USAGE));
    const int seed = Playtest::Words(values[1]).Count(), minutes = Playtest::Words(values[2]).Count();
    Monkey(static_cast<uint64_t>(seed), advanced).Play(minutes * MINUTE);
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
  }
}
