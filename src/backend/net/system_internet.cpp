/*
 * Runs pings and form posts on threads of their own and hands back futures, while Reach and
 * OpenAddress work on the caller's thread. InBackground clears away finished workers, then starts
 * the new one. The list of workers has no lock, so Ping and Post must not run at the same time.
 */
#include "backend/net/system_internet.h"

#include <SDL2/SDL_misc.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <string_view>

#include "backend/net/transfer.h"

namespace Backend {
namespace {

Engine::Reachability ReachOf(const ifaddrs& link) {
  const bool addressed =
      link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
  if (!addressed || !(link.ifa_flags & IFF_RUNNING) || (link.ifa_flags & IFF_LOOPBACK)) {
    return Engine::Reachability::None;
  }
  // The names that Linux gives to mobile broadband.
  const std::string_view name = link.ifa_name;
  const bool mobile = name.starts_with("ww") || name.starts_with("rmnet");
  return mobile ? Engine::Reachability::CarrierData : Engine::Reachability::LocalArea;
}

}  // namespace

template <class Result, class Job>
std::future<Result> SystemInternet::InBackground(Job job) {
  // A worker sets its flag as its last act, so the join on erasing it is short.
  workers.remove_if([](const Worker& worker) { return worker.done.load(); });
  std::packaged_task<Result(const std::stop_token&)> task(std::move(job));
  std::future<Result> result = task.get_future();
  // The thread keeps this reference, which holds because list nodes do not move.
  Worker& worker = workers.emplace_back();
  worker.thread = std::jthread([&worker, task = std::move(task)](const std::stop_token& stop) mutable {
    // An exception from the job ends up in the future and does not escape the thread.
    task(stop);
    worker.done = true;
  });
  return result;
}

Engine::Reachability SystemInternet::Reach() {
  auto best = Engine::Reachability::None;
  ifaddrs* links = nullptr;
  if (getifaddrs(&links) != 0) return best;
  // The order of the enumerators decides which link wins.
  for (const ifaddrs* link = links; link; link = link->ifa_next) best = std::max(best, ReachOf(*link));
  freeifaddrs(links);
  return best;
}

std::future<float> SystemInternet::Ping(const std::string& address) {
  return InBackground<float>(
      [address, limit = limit](const std::stop_token& stop) { return TimeConnection(address, limit, stop); });
}

std::future<Engine::HttpReply> SystemInternet::Post(const std::string& url, const Engine::Form& form) {
  return InBackground<Engine::HttpReply>(
      [url, form, limit = limit](const std::stop_token& stop) { return PostForm(url, form, limit, stop); });
}

bool SystemInternet::OpenAddress(const std::string& url) {
  return IsHttps(url) && SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace Backend
