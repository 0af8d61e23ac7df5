#pragma once

#include <deque>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/services.h"

namespace Engine {

// False in the build that players get.
inline constexpr bool DEVELOPMENT_BUILD = GLORVANE_DEVELOPMENT;

// What the program was started as, and whether it should end.
struct Application {
  void Quit() { quitting = true; }

  std::filesystem::path saveFolder;  // Empty when the save lives in memory.
  bool editor = false;               // True under playtest and in tests.
  bool quitting = false;
};

inline Application& App() { return Use<Application>(); }

// Messages that the player must see whatever the scene, such as trouble with the save.
struct NoticeQueue {
  // Also logs the text as a warning. A text that is already waiting is not queued again.
  void Post(std::string text);

  std::deque<std::string> waiting;
};

inline NoticeQueue& Notices() { return Use<NoticeQueue>(); }

// The standard level events. They go to the local log and nowhere else.
struct AnalyticsLog {
  using Parameters =
      std::initializer_list<std::pair<std::string_view, std::variant<int, double, std::string>>>;

  void LevelStart(int level, Parameters parameters) const { Write("level_start", level, parameters); }
  void LevelComplete(int level, Parameters parameters) const { Write("level_complete", level, parameters); }
  void LevelFail(int level, Parameters parameters) const { Write("level_fail", level, parameters); }

 private:
  static void Write(std::string_view event, int level, Parameters parameters);
};

inline AnalyticsLog& Analytics() { return Use<AnalyticsLog>(); }

}  // namespace Engine
