#pragma once

#include <atomic>
#include <chrono>
#include <list>
#include <thread>

#include "engine/net/internet.h"

namespace Backend {

// This machine's network, with a thread to each exchange. Destroying it abandons those still under way.
class SystemInternet : public Engine::Internet {
 public:
  explicit SystemInternet(std::chrono::milliseconds timeLimit = std::chrono::seconds(20))
      : limit(timeLimit) {}

  Engine::Reachability Reach() override;
  std::future<float> Ping(const std::string& address) override;
  std::future<Engine::HttpReply> Post(const std::string& url, const Engine::Form& form) override;
  bool OpenAddress(const std::string& url) override;

 private:
  struct Worker {
    std::atomic<bool> done = false;
    std::jthread thread;
  };

  template <class Result, class Job>
  std::future<Result> InBackground(Job job);

  std::chrono::milliseconds limit;
  std::list<Worker> workers;
};

}  // namespace Backend
