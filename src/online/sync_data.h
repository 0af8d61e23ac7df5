#pragma once

#include "engine/net/internet.h"
#include "engine/scene/component.h"

namespace Discography {

// Posts the progress of a player with a web account once, as its scene starts, if the internet answers.
class SyncData final : public Engine::Component {
 private:
  void OnStart() override { Run(Sync()); }

  Engine::Routine Sync();
  static void RequestFinished(const Engine::HttpReply& reply);
};

}  // namespace Discography
