#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

// The log goes to standard error. An error is a defect: tests and playtest fail on any.
namespace Engine::Log {

enum class Level { Message, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view text);
// Sends the log elsewhere; an empty sink restores standard error.
void Redirect(Sink sink);

template <class... Values>
void Message(fmt::format_string<const Values&...> format, const Values&... values) {
  Write(Level::Message, fmt::vformat(format, fmt::make_format_args(values...)));
}

template <class... Values>
void Warning(fmt::format_string<const Values&...> format, const Values&... values) {
  Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(values...)));
}

template <class... Values>
void Error(fmt::format_string<const Values&...> format, const Values&... values) {
  Write(Level::Error, fmt::vformat(format, fmt::make_format_args(values...)));
}

}  // namespace Engine::Log
