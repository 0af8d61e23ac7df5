/*
 * Hands out the words of one line from left to right. `rest` is trimmed again after each word, so
 * it is empty exactly when nothing is left, and otherwise begins with the next word. It is a view,
 * so the line's text must outlive the Words.
 */
#include "playtest/script.h"

#include <fmt/core.h>

#include <utility>

#include "engine/content/node.h"

namespace Playtest {
namespace {

// The carriage return is here for files with Windows line ends, where getline leaves it on the
// line.
constexpr std::string_view SPACES = " \t\r";

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(SPACES);
  return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(SPACES) - first + 1);
}

}  // namespace

// Cuts at the first '#', even inside a word. Without one, find gives npos and substr keeps the
// whole line.
Words::Words(std::string_view line) : rest(Trimmed(line.substr(0, line.find('#')))) {}

std::string Words::Word() {
  if (rest.empty()) throw MalformedScript("the line ends too early");
  const std::string word(rest.substr(0, rest.find_first_of(SPACES)));
  rest = Trimmed(rest.substr(word.size()));
  return word;
}

int Words::Count() {
  const std::string word = Word();
  // Nine digits fit an int, so stoi cannot overflow. A sign is refused as well, so the result is
  // never negative.
  if (word.size() > 9 || word.find_first_not_of("0123456789") != std::string::npos) {
    throw MalformedScript(fmt::format("expected a whole number, not '{}'", word));
  }
  return std::stoi(word);
}

float Words::Number() {
  const std::string word = Word();
  const auto number = Engine::ParseNumber(word);
  if (!number) throw MalformedScript(fmt::format("expected a number, not '{}'", word));
  return static_cast<float>(*number);
}

std::string Words::Rest() {
  if (rest.empty()) throw MalformedScript("the line ends too early");
  // Leaves nothing behind, so ExpectEnd passes afterwards.
  return std::string(std::exchange(rest, {}));
}

void Words::ExpectEnd() const {
  if (!rest.empty()) throw MalformedScript(fmt::format("'{}' is one too many", rest));
}

}  // namespace Playtest
