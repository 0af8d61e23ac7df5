/*
 * Turns the running game into a list of named values, each already written as JSON text. State
 * reads them from the global game, scene, touch and time objects at the moment of the call, so two
 * calls with a frame between them can differ. Quoted writes the texts, and PlayerPosition supplies
 * the place when there is a player.
 */
#include "playtest/state.h"

#include <algorithm>

#include "core/game_manager.h"
#include "engine/ui/touches.h"
#include "models/level.h"
#include "player/player.h"

namespace Playtest {
namespace {

std::string ReachableButtons() {
  std::string names;
  for (const std::string& name : Engine::Touches().ReachableNames())
    names += (names.empty() ? "" : ", ") + Quoted(name);
  return "[" + names + "]";
}

// Years all of whose levels are solid gold.
auto GoldYears() {
  return std::ranges::count_if(Models::YEARS,
                               [](auto year) { return Models::Level::SolidGold(std::string(year)); });
}

}  // namespace

std::vector<std::pair<std::string, std::string>> State() {
  const auto json = [](auto value) { return fmt::format("{}", value); };
  const Vantor::GameManager& game = Vantor::Game();
  const Models::Level& level = game.currentLevel;
  // The list keeps x and y in a scene without a player, filled from a default vector, and lives is
  // then 0 if there is no player script either.
  const Engine::Vec2 position = PlayerPosition().value_or(Engine::Vec2());
  // Owned before this run, or found in it.
  const int gold = level.gold_total - level.gold_remaining;
  return {
      {"scene", Quoted(Engine::Scenes().SceneName())},
      {"level", json(level.number)},
      {"frame", json(Engine::Time().Frame())},
      {"timeScale", json(Engine::Time().Scale())},
      {"buttons", ReachableButtons()},
      {"x", fmt::format("{:.1f}", position.x)},
      {"y", fmt::format("{:.1f}", position.y)},
      {"lives", json(game.playerScript ? game.playerScript->lives : 0)},
      {"deaths", json(game.deathCount)},
      {"score", json(level.score)},
      {"gold", json(gold)},
      {"goldTotal", json(level.gold_total)},
      {"goldYears", json(GoldYears())},
      {"completed", json(game.LevelEnded())},
  };
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char letter : text) {
    // A backslash goes before a quote or a backslash, and a newline becomes a space, so a value
    // stays on one line: a"b is written as "a\"b".
    if (letter == '"' || letter == '\\') quoted += '\\';
    quoted += letter == '\n' ? ' ' : letter;
  }
  return quoted + '"';
}

std::optional<Engine::Vec2> PlayerPosition() {
  const auto player = Vantor::Game().player;
  return player ? std::optional(player->Position2D()) : std::nullopt;
}

}  // namespace Playtest
