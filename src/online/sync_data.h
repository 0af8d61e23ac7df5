#pragma once

#include <future>

#include "engine/net/internet.h"
#include "engine/scene/component.h"

namespace Discography {

// Posts the progress of a player with a web account once, as its scene starts, if the internet answers.
class SyncData final : public Engine::Component {
 private:
  void OnStart() override;
  void OnUpdate() override;

  static void RequestFinished(const Engine::HttpReply& reply);

  // There is one try for each scene: the ping is dropped as soon as it is done with.
  std::future<float> ping;
  float pingStartTime = 0;
  bool synced = false;
  std::future<Engine::HttpReply> request;
};

}  // namespace Discography
