#include "playtest/state.h"

#include "engine/scene/component.h"
#include "engine/ui/touches.h"

namespace Playtest {
namespace {

std::string ReachableButtons() {
  std::string names;
  for (const std::string& name : Engine::Touches().ReachableNames())
    names += (names.empty() ? "" : ", ") + Quoted(name);
  return "[" + names + "]";
}

}  // namespace

std::vector<std::pair<std::string, std::string>> State() {
  const auto json = [](auto value) { return fmt::format("{}", value); };
  return {
      {"scene", Quoted(Engine::Scenes().SceneName())},
      {"frame", json(Engine::Time().Frame())},
      {"timeScale", json(Engine::Time().Scale())},
      {"buttons", ReachableButtons()},
  };
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char letter : text) {
    if (letter == '"' || letter == '\\') quoted += '\\';
    quoted += letter == '\n' ? ' ' : letter;
  }
  return quoted + '"';
}

std::optional<Engine::Vec2> PlayerPosition() { return std::nullopt; }

}  // namespace Playtest
