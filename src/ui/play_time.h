#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Engine {
class Text;
}

namespace Vantor {

// Times the run, on a label of the HUD. In countdown mode the label shows a second time, which hits the
// player when it runs out.
class PlayTime final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<PlayTime>& schema);

  // Counts on from the time of this level's checkpoint, if there is one.
  void Begin();
  void Stop() { running = false; }
  float ToFloat() const { return static_cast<float>(time); }
  // Lengthens the countdown.
  void AddTime(float seconds);
  // Seconds and hundredths: "83:07".
  std::string DisplayTime() const;

  double time = 0;
  bool countdown = false;
  float downTime = 0;
  bool running = false;

 private:
  static constexpr float FIRST_BEEP = 10;

  void OnWake() override;
  void OnUpdate() override;
  void CountDown();
  void Display(int seconds);

  Engine::Ref<Engine::Text> label;
  int lastDisplayed = -1;
  float nextClick = FIRST_BEEP;
};

}  // namespace Vantor
