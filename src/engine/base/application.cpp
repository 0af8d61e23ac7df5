/*
 * Queues notices for the player and formats analytics events, logging both.
 */
#include "engine/base/application.h"

#include <algorithm>

#include "engine/base/log.h"

namespace Engine {

void NoticeQueue::Post(std::string text) {
  // Only waiting texts are compared, so one that has left the queue can be posted again.
  if (std::ranges::find(waiting, text) != waiting.end()) return;
  Log::Warning("{}", text);
  waiting.push_back(std::move(text));
}

void AnalyticsLog::Write(std::string_view event, int level, Parameters parameters) {
  std::string details;
  for (const auto& [name, value] : parameters) {
    // A parameter "stars" of 3 adds " stars=3".
    details += std::visit([&](const auto& content) { return fmt::format(" {}={}", name, content); }, value);
  }
  Log::Message("analytics: {} {}{}", event, level, details);
}

}  // namespace Engine
