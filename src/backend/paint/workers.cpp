/*
 * Runs the turns of a loop on the calling thread and on helpers that sleep between loops, all
 * drawing from one counter under a mutex that is released only while a job runs.
 */
#include "backend/paint/workers.h"

#include <algorithm>

namespace Backend {

void Workers::ForEach(int count, int mostThreads, const std::function<void(int)>& job) {
  static const int CORES = static_cast<int>(std::thread::hardware_concurrency());
  std::unique_lock lock(mutex);
  current = &job;
  next = done = 0;
  total = count;
  // One less for the caller: 8 turns, 4 threads and 6 cores invite 3 helpers.
  invited = std::min({count, mostThreads, CORES}) - 1;
  for (int number = static_cast<int>(threads.size()); number < invited; ++number) {
    threads.emplace_back([this, number](const std::stop_token& stop) { Serve(stop, number); });
  }
  if (invited > 0) posted.notify_all();
  TakeTurns(lock);
  // All turns may be taken while some still run, and those still use `job`.
  finished.wait(lock, [&] { return done == total; });
}

void Workers::Serve(const std::stop_token& stop, int number) {
  std::unique_lock lock(mutex);
  while (posted.wait(lock, stop, [&] { return number < invited && next < total; })) TakeTurns(lock);
}

void Workers::TakeTurns(std::unique_lock<std::mutex>& lock) {
  while (next < total) {
    const int index = next++;
    lock.unlock();
    (*current)(index);
    lock.lock();
    if (++done == total) finished.notify_one();
  }
}

}  // namespace Backend
