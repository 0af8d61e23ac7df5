/*
 * Moves its own object straight up, by `speed` times the frame's length, in each update that finds
 * the Player beside it punching out.
 */
#pragma once

#include "player/player.h"

namespace Builder {

// Lifts the runner while he punches out.
class AdjustPlayerPosition final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<AdjustPlayerPosition>& schema) {
    schema.Field("speed", &AdjustPlayerPosition::speed);
  }

 private:
  void OnStart() override { player = Get<Vantor::Player>(); }

  void OnUpdate() override {
    // At 100, a frame of 0.02 seconds moves him by 2.
    if (player && player->IsPunchingOut()) Object().Move({0, speed * DeltaTime()});
  }

  float speed = 100;
  Engine::Ref<Vantor::Player> player;
};

}  // namespace Builder
