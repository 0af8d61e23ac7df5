#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/random.h"
#include "playtest/game_driver.h"

namespace Arcade {

// How well someone plays.
struct Skill {
  std::string_view name;
  // Seconds from seeing something to pressing, drawn once for a try.
  float quickest, slowest;
  // The most by which they misjudge where something is or is going, drawn afresh for each thing they follow.
  float misjudgement;
};

// Knows what the buttons do and presses sensibly, but late and loosely.
inline constexpr Skill NEWCOMER{"newcomer", 0.25f, 0.4f, 120};
inline constexpr Skill PRACTISED{"practised", 0.12f, 0.15f, 20};

// What a player makes of one frame.
struct Wish {
  // Where they want what they steer to go: 1 right (or up), -1, or 0 when either will do.
  int heading = 0;
  // What they are watching; a new one brings a new misjudgement.
  size_t following = 0;
  bool fire = false;
};

// One of the four games as a player sees it.
class Sight {
 public:
  virtual ~Sight() = default;

  // Where what the player steers is, along the line on which it shuttles.
  virtual float Place() const = 0;
  // What they would like, seeing the game now, off by that much.
  virtual Wish Look(int heading, float misjudgement) = 0;
  virtual std::string_view FireButton() const { return "FireButton"; }
  // Before the first look: what is held for the whole game.
  virtual std::vector<std::string> Opening() const { return {}; }
};

// A try, as the lines of a playtest script.
struct Try {
  int frames = 0;
  int score = 0;
  std::vector<std::string> script;
};

// Plays the game that has just been entered, as a person of that skill would, until it is lost or lasts too
// long.
class Hand {
 public:
  Hand(Skill skill, uint64_t seed);

  Try Play(Playtest::GameDriver& driver, Sight& sight);

 private:
  void Press(std::string_view line);

  Skill skill;
  Engine::RandomGenerator chance;
  int reaction;  // In frames.
  Playtest::GameDriver* driver = nullptr;
  std::deque<Wish> seen;
  Try played;
  // Frames, of the last press of each button and of the last line of the script.
  int lastTurn = 0, lastFire = 0, lastLine = 0;
};

}  // namespace Arcade
