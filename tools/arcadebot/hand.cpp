#include "arcadebot/hand.h"

#include <fmt/core.h>

#include "core/game_manager.h"
#include "engine/scene/time.h"
#include "player/simple_player.h"
#include "playtest/commands.h"

namespace Arcade {
namespace {

using Engine::FRAME_RATE;

// A practised player's game is cut off here, and counts as this long.
constexpr int LONGEST_TRY = 300 * FRAME_RATE;
// A run ends this long after the death at the latest.
constexpr int LONGEST_END = 5;

}  // namespace

Hand::Hand(Skill skill, uint64_t seed)
    : skill(skill),
      chance(seed),
      reaction(static_cast<int>(chance.Range(skill.quickest, skill.slowest) * FRAME_RATE)) {}

Try Hand::Play(Playtest::GameDriver& driver, Sight& sight) {
  this->driver = &driver;
  for (const std::string& line : sight.Opening()) Press(line);
  float misjudgement = 0, place = sight.Place();
  size_t following = 0;
  int heading = 0;
  const auto playing = [] {
    const auto player = Vantor::Game().simplePlayer;
    return player && !player->dieing && !Vantor::Game().LevelEnded();
  };
  for (; playing() && played.frames < LONGEST_TRY; ++played.frames) {
    const Wish wish = sight.Look(heading, misjudgement);
    if (std::exchange(following, wish.following) != wish.following)
      misjudgement = chance.Range(-skill.misjudgement, skill.misjudgement);
    // What they act on now is what they saw a reaction ago, and they look at a press before the next.
    seen.push_back(wish);
    if (static_cast<int>(seen.size()) > reaction) {
      const Wish acted = seen.front();
      seen.pop_front();
      if (acted.fire && played.frames - lastFire >= reaction) {
        lastFire = played.frames;
        Press(fmt::format("tap {}", sight.FireButton()));
      }
      const bool turn = acted.heading != 0 && heading != 0 && acted.heading != heading;
      if (turn && played.frames - lastTurn >= reaction) {
        lastTurn = played.frames;
        Press("tap TurnButton");
      }
    }
    driver.RunFrames(1);
    const float now = sight.Place();
    if (now != place) heading = static_cast<int>(Engine::Sign(now - place));
    place = now;
  }
  // What is hit between the death and the end of the run still counts.
  for (int frame = 0; frame < LONGEST_END * FRAME_RATE && !Vantor::Game().LevelEnded(); ++frame)
    driver.RunFrames(1);
  played.score = Vantor::Game().currentLevel.score;
  return played;
}

void Hand::Press(std::string_view line) {
  if (const int wait = played.frames - lastLine; wait > 0)
    played.script.push_back(fmt::format("wait {}", wait));
  played.script.emplace_back(line);
  lastLine = played.frames;
  Playtest::ParseCommand(line)(*driver);
}

}  // namespace Arcade
