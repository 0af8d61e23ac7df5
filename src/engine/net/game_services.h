#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {

// A platform's achievements and leaderboards. The desktop has none, and this base is what it gets: every
// report fails and no screen opens.
class GameServices {
 public:
  // Called on the main thread.
  using Completion = std::function<void(bool delivered)>;

  virtual ~GameServices() = default;

  virtual void ReportScore(std::int64_t /*score*/, const std::string& /*leaderboard*/,
                           const Completion& done) {
    done(false);
  }
  virtual void ReportProgress(const std::string& /*achievement*/, double /*percent*/,
                              const Completion& done) {
    done(false);
  }
  virtual void ShowLeaderboards() {}
};

}  // namespace Engine
