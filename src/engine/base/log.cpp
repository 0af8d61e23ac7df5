/*
 * Hands each log line to the current sink, or prints it to standard error with its level's prefix
 * when the sink is empty.
 */
#include "engine/base/log.h"

#include <cstdio>

namespace Engine::Log {
namespace {

Sink& CurrentSink() {
  static Sink sink;
  return sink;
}

}  // namespace

void Write(Level level, std::string_view text) {
  if (CurrentSink()) return CurrentSink()(level, text);
  const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
  std::fputs(fmt::format("{}{}\n", prefix, text).c_str(), stderr);
}

void Redirect(Sink sink) { CurrentSink() = std::move(sink); }

}  // namespace Engine::Log
