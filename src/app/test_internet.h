#pragma once

#include "backend/net/system_internet.h"
#include "engine/base/log.h"

namespace App {

// The network as playtest has it: always a local one, and with no browser.
class TestInternet : public Backend::SystemInternet {
 public:
  using SystemInternet::SystemInternet;

  Engine::Reachability Reach() override { return Engine::Reachability::LocalArea; }
  std::future<float> Ping(const std::string& address) override {
    return Awaited(SystemInternet::Ping(address));
  }
  std::future<Engine::HttpReply> Post(const std::string& url, const Engine::Form& form) override {
    return Awaited(SystemInternet::Post(url, form));
  }
  bool OpenAddress(const std::string& url) override {
    Engine::Log::Message("A browser would open {}", url);
    return true;
  }

 private:
  // Frames run so far ahead of the clock here that even a server on this machine would always be too late.
  template <class T>
  static std::future<T> Awaited(std::future<T> result) {
    result.wait_for(std::chrono::milliseconds(100));
    return result;
  }
};

}  // namespace App
