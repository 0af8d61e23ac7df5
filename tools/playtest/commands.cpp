/*
 * Turns one line of a script into a closure that acts on the game. ParseCommand finds the verb in
 * a table, and the function listed there reads its arguments from the shared Words at once, so a
 * badly written argument throws before the command runs. The closure owns copies of those
 * arguments and touches the game only when it is called with a driver. What goes wrong at that
 * point is thrown from the closure.
 */
#include "playtest/commands.h"

#include <cstdio>

#include "core/game_manager.h"
#include "engine/input/input.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/storage/preferences.h"
#include "engine/ui/screens.h"
#include "engine/ui/touches.h"
#include "playtest/level_map.h"
#include "playtest/script.h"
#include "playtest/state.h"

namespace Playtest {
namespace {

using Engine::Input;
using Engine::Scenes;

Command Wait(Words& words) {
  return [frames = words.Count()](GameDriver& driver) { driver.RunFrames(frames); };
}

Command Until(Words& words) {
  // Declarators are initialised from left to right, so the first word is the kind, and the name is
  // all the rest, spaces included.
  const std::string kind = words.Word(), name = words.Rest();
  if (kind != "scene" && kind != "shown") throw MalformedScript("expected 'until scene' or 'until shown'");
  return [=](GameDriver& driver) {
    // The condition is tested before the first frame, so waiting for a scene that is already there
    // takes no frames.
    driver.RunUntil(
        [&] { return kind == "scene" ? Scenes().SceneName() == name : bool(Scenes().Find(name)); }, name);
  };
}

Command Tap(Words& words) {
  return [name = words.Rest()](GameDriver&) {
    using Result = Engine::TouchRouter::TapResult;
    const Result result = Engine::Touches().Tap(name);
    if (result == Result::Tapped) return;
    // Logged as a warning, which GameDriver does not count as an error, so the script goes on
    // after a miss.
    Engine::Log::Warning("tap missed: '{}' is {}", name, result == Result::Hidden ? "hidden" : "covered");
  };
}

Command Event(Words& words) {
  return [event = words.Rest()](GameDriver&) { Engine::Screens().SendEvent(event); };
}

// With <true, true> the press and the release are reported with no frame between them. With <true,
// false> the key stays down until a later `release`. The key is looked up during parsing, so an
// unknown name is found before the closure exists.
template <bool PRESS, bool RELEASE>
Command Keystroke(Words& words) {
  const std::string name = words.Rest();
  const auto key = Engine::KeyNamed(name);
  if (!key) throw MalformedScript(fmt::format("unknown key '{}'", name));
  return [key = *key](GameDriver&) {
    if (PRESS) Input().ReportKey(key, true);
    if (RELEASE) Input().ReportKey(key, false);
  };
}

Command Tilt(Words& words) {
  const float x = words.Number(), y = words.Number();
  return [=](GameDriver&) { Input().acceleration = {x, y, 0}; };
}

// A value is stored as the kind that it looks like, except for the year that the menu opens on, which is a
// text.
Command Pref(Words& words) {
  const std::string key = words.Word(), value = words.Rest();
  return [=](GameDriver&) {
    const auto number = Engine::ParseNumber(value);
    if (!number || key == ::Prefs::CURRENT_WORLD) return Engine::Prefs().SetString(key, value);
    // The point alone decides: `2` is stored as an int, `2.0` as a float.
    if (value.find('.') != std::string::npos)
      return Engine::Prefs().SetFloat(key, static_cast<float>(*number));
    Engine::Prefs().SetInt(key, static_cast<int>(*number));
  };
}

Command EnterLevel(Words& words) {
  const int number = words.Count();
  if (number < 1 || number > Models::LAST_LEVEL) throw MalformedScript("expected a level from 1 to 44");
  return [=](GameDriver& driver) {
    // "Bootstrap" must have had its frame, or its own choice of scene would win.
    driver.RunUntil([] { return Scenes().SceneName() != ::Scenes::BOOTSTRAP; }, "the start-up");
    if (!Models::Player::ReachLevel(number)) throw CommandFailed("the save could not be written");
    Vantor::Game().ClearCheckpoint();
    Engine::Screens().SendEvent(Events::GotoScene(number));
    // The event gets one frame to take effect. The scene's index is compared with the level number
    // itself, so the two numberings must stay the same.
    driver.RunFrames(1);
    if (Scenes().SceneIndex() != number) throw CommandFailed(fmt::format("level {} did not load", number));
  };
}

Command Expect(Words& words) {
  const std::string key = words.Word(), wanted = words.Rest();
  return [=](GameDriver&) {
    const auto state = State();
    const auto entry = std::ranges::find(state, key, [](const auto& pair) { return pair.first; });
    // Only the running game can tell which keys there are, so this comes late, yet it still counts
    // as a malformed script and not as a failed expectation.
    if (entry == state.end()) throw MalformedScript(fmt::format("the state has no key '{}'", key));
    const std::string& actual = entry->second;
    const auto number = Engine::ParseNumber(wanted);
    // Matches the bare text, the quoted text, or an equal number, so that `1.0` fits `1`. Without
    // the test of `number`, two texts that are both no numbers would match, as empty optionals are
    // equal.
    if (actual == wanted || actual == Quoted(wanted) || (number && number == Engine::ParseNumber(actual)))
      return;
    throw CommandFailed(fmt::format("expected {} to be {}, but it is {}", key, wanted, actual));
  };
}

Command PrintState(Words&) {
  return [](GameDriver&) {
    std::string members;
    for (const auto& [key, value] : State()) {
      members += fmt::format("{}{}: {}", members.empty() ? "" : ", ", Quoted(key), value);
    }
    // Doubled braces print as single ones, so the members end up inside one pair.
    fmt::print("{{{}}}\n", members);
    // Lets a program that reads the output through a pipe have the line while the game is still
    // running.
    std::fflush(stdout);
  };
}

Command Shot(Words& words) {
  return [png = words.Rest()](GameDriver&) { GameDriver::Save(Engine::DrawScreen(), png); };
}

Command Map(Words& words) {
  return [png = words.Rest()](GameDriver& driver) { GameDriver::Save(DrawMap(driver.tries), png); };
}

// A new verb needs its parsing function and a row here. Verbs must differ, as the first match
// wins.
constexpr std::pair<std::string_view, Command (*)(Words&)> COMMANDS[] = {
    {"wait", Wait},
    {"until", Until},
    {"tap", Tap},
    {"event", Event},
    {"key", Keystroke<true, true>},
    {"hold", Keystroke<true, false>},
    {"release", Keystroke<false, true>},
    {"tilt", Tilt},
    {"level", EnterLevel},
    {"pref", Pref},
    {"expect", Expect},
    {"state", PrintState},
    {"shot", Shot},
    {"map", Map},
};

}  // namespace

Command ParseCommand(std::string_view line) {
  Words words(line);
  // A blank line becomes a command that does nothing, so that PlayFile has one command for each
  // line and can count lines by them.
  if (words.Empty()) return [](GameDriver&) {};
  const std::string verb = words.Word();
  std::vector<std::string> known;
  for (const auto& [name, parse] : COMMANDS) {
    // The list is complete only when no name matched, which is the one case that uses it.
    known.emplace_back(name);
    if (name != verb) continue;
    const Command command = parse(words);
    // Catches what the parsing function left over: `wait 5 5` fails here, with the second 5 still
    // unread.
    words.ExpectEnd();
    return command;
  }
  throw MalformedScript(Engine::UnknownName("command", verb, known));
}

}  // namespace Playtest
