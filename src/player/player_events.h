#pragma once

#include "controller/event_listener.h"

class KzCharacterController;

namespace Vantor {

class Player;

// The half of the runner's state machine that his body drives: landings, ledges, slides and catches.
class PlayerEvents final : public KzCharacterEventListener {
 public:
  static void Describe(Engine::Schema<PlayerEvents>& schema);

  void OnTouchGround() override;
  void OnLeaveGround() override;
  void OnJump() override { inAirTimer = 0; }
  void OnSlideStart() override;
  void OnSlideEnd() override;
  void OnLadderCatch(KzLadder& ladder) override;
  void OnLadderRelease(KzLadder&) override { Hold(nullptr, nullptr); }
  void OnRailingsCatch(KzRailings& railings) override;
  void OnRailingsRelease(KzRailings&) override;

  Engine::Routine RunIn(float seconds);

  // Seconds spent jumping or falling since the last take-off.
  float inAirTimer = 0;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Hold(Engine::Ref<KzLadder> ladder, Engine::Ref<KzRailings> railings);

  Engine::Ref<KzCharacterController> m_character;
  Engine::Ref<Player> player;
};

}  // namespace Vantor
