/*
 * Plays scripts in one game, or checks the content, and returns the outcome as the exit code.
 * ReadArguments turns the command line into a Request, and Play hands each script in turn to
 * PlayFile, or to PlayInput when its name is "-". A runtime error in a line is caught by OnLine,
 * which adds the script and line number; other failures reach main. Both tell a malformed script
 * from a failure by the exception's type.
 */
#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "backend/movie_file.h"
#include "playtest/commands.h"
#include "playtest/content_check.h"
#include "playtest/script.h"

namespace Playtest {
namespace {

// These are the exit codes 0, 1 and 2. PlayInput keeps the larger of two, so they must rise with
// severity.
enum Status { PASSED, FAILED, MALFORMED };

constexpr std::string_view USAGE =
    "usage: playtest [--save DIR] [--seed N] [--size WxH] [--sound LOG] SCRIPT...\n"
    "       playtest --check-content";

struct Request {
  App::Options options{.editor = true};
  Engine::Vec2 screenSize{1280, 720};
  std::vector<std::string> scripts;
  std::filesystem::path soundLog;  // Plays aloud, in real time, when set.
};

Request ReadArguments(std::span<const std::string> arguments) {
  Request request;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // A single "-" does not start with "--", so it counts as a script.
    if (!argument.starts_with("--")) {
      request.scripts.push_back(argument);
      continue;
    }
    // Every option takes a value. This step moves on to it, and the loop's own step then passes
    // it.
    if (++i == arguments.size()) throw MalformedScript(std::string(USAGE));
    std::string value = arguments[i];
    if (argument == "--save") {
      request.options.saveFolder = value;
    } else if (argument == "--seed") {
      // Count accepts at most nine digits, so the largest seed is 999999999.
      request.options.seed = static_cast<uint64_t>(Words(value).Count());
    } else if (argument == "--sound") {
      request.soundLog = value;
    } else if (argument == "--size") {
      std::ranges::replace(value, 'x', ' ');
      Words words(value);
      // Braces evaluate from left to right, so `800x600`, by now `800 600`, gives the width first.
      request.screenSize = {words.Count(), words.Count()};
      // The product is 0 if either side is, and Count yields no negative numbers.
      if (request.screenSize.x * request.screenSize.y == 0) throw MalformedScript("the size must be above 0");
    } else {
      throw MalformedScript(std::string(USAGE));
    }
  }
  if (request.scripts.empty()) throw MalformedScript(std::string(USAGE));
  return request;
}

// Runs `action`, and reports a failure as that of the line.
template <class Action>
Status OnLine(const std::string& script, size_t number, Action action) {
  try {
    action();
    return PASSED;
  } catch (const std::runtime_error& failure) {
    fmt::print(stderr, "{}:{}: {}\n", script, number, failure.what());
    // Exceptions that are not runtime errors are not caught here and go on to main without a line
    // number.
    return dynamic_cast<const MalformedScript*>(&failure) ? MALFORMED : FAILED;
  }
}

// Whoever is typing may want to look around after a failure, so it goes on.
Status PlayInput(GameDriver& driver) {
  Status status = PASSED;
  size_t number = 0;
  for (std::string line; status != MALFORMED && std::getline(std::cin, line);) {
    // Each line is parsed and run before the next is read. Taking the maximum keeps an earlier
    // failure in the result even when later lines pass.
    status = std::max(status, OnLine("-", ++number, [&] { ParseCommand(line)(driver); }));
  }
  return status;
}

Status PlayFile(const std::string& script, GameDriver& driver) {
  std::ifstream file(script);
  if (!file) throw MalformedScript(fmt::format("cannot read {}", script));
  // The whole file is parsed before its first command runs, so a mistake in the last line is
  // reported before the script has moved the game.
  std::vector<Command> commands;
  Status status = PASSED;
  for (std::string line; status == PASSED && std::getline(file, line);) {
    // Each line that parses adds one command, blank lines too, so the count so far plus one is the
    // line's number.
    status = OnLine(script, commands.size() + 1, [&] { commands.push_back(ParseCommand(line)); });
  }
  for (size_t i = 0; status == PASSED && i < commands.size(); ++i) {
    status = OnLine(script, i + 1, [&] { commands[i](driver); });
  }
  return status;
}

// Several scripts follow one another in the same game.
Status Play(const Request& request) {
  GameDriver driver(request.options, request.screenSize);
  if (!request.soundLog.empty()) driver.PlayAloud(request.soundLog);
  Engine::Use<Engine::MovieSupport>().open = Backend::OpenMovie;
  for (const std::string& script : request.scripts) {
    const Status status = script == "-" ? PlayInput(driver) : PlayFile(script, driver);
    // The scripts after this one are neither read nor played.
    if (status != PASSED) return status;
  }
  // Even when every line passed, an error that the game logged makes the run fail.
  return driver.Errors() == 0 ? PASSED : FAILED;
}

}  // namespace
}  // namespace Playtest

int main(int count, char** values) {
  using namespace Playtest;
  const std::vector<std::string> arguments(values + 1, values + count);
  try {
    // Counts only as the sole argument. With others beside it, ReadArguments rejects it and shows
    // the usage.
    if (arguments == std::vector<std::string>{"--check-content"}) return CheckContent() ? PASSED : FAILED;
    return Play(ReadArguments(arguments));
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return dynamic_cast<const MalformedScript*>(&failure) ? MALFORMED : FAILED;
  }
}
