#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Backend {

// Shares a loop among threads, which are started only once they are asked for.
class Workers {
 public:
  // Returns when `job`, which must not throw, has run for each of 0 to `count` - 1. The caller's thread is
  // one of the `mostThreads`.
  void ForEach(int count, int mostThreads, const std::function<void(int)>& job);

 private:
  void Serve(const std::stop_token& stop, int number);
  void TakeTurns(std::unique_lock<std::mutex>& lock);

  std::mutex mutex;
  std::condition_variable_any posted;
  std::condition_variable finished;
  const std::function<void(int)>* current = nullptr;
  int invited = 0;
  int next = 0;
  int total = 0;
  int done = 0;
  std::vector<std::jthread> threads;  // Last, so that they end before what they use.
};

}  // namespace Backend
