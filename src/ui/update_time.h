#pragma once

#include "core/clock.h"

namespace Engine {
class Text;
}

namespace Vantor {

// The face of the level clock: large and ticking in the intro and the final countdown, whose end it reports.
class UpdateTime final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<UpdateTime>& schema);

 private:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void Display(int seconds, bool large);

  Engine::Ref<Engine::SceneObject> player;  // When set, the player waits out the intro.
  bool countingDown = false;                // Starts straight with the final countdown.
  CountdownTypes type = CountdownTypes::GameTimeExpired;
  int countdownClockStart = 6;

  Engine::Ref<Engine::Text> text;
  float normalSize = 0;
  bool introOver = false;
};

}  // namespace Vantor
