#pragma once

#include "engine/scene/component.h"

namespace Vantor {

enum class CountdownTypes { GameTimeExpired, TotalTimeExpired };

// The level clock, which counts down an intro, a main timer and a final countdown, one after the other.
class Clock final : public Engine::Component {
 public:
  void Begin();
  void Stop() { stopped = true; }
  // Stopped, with all three phases to come.
  void Rewind();
  // Skips to a final countdown of that length.
  void StartCountdown(float time);

  bool Intro() const { return introTimer > 0; }
  // The main timer is over.
  bool Countdown() const { return timer <= 0; }
  int Seconds() const { return static_cast<int>(timer); }
  // True once for each whole second of the intro and of the final countdown.
  bool Click();

  void AddTime(float seconds) { timer += seconds; }
  bool CountingDown() const { return countdownTimer < COUNTDOWN_SECONDS; }
  void ResetCountdown() { countdownTimer = lastTick = COUNTDOWN_SECONDS; }

  float introTimer = INTRO_SECONDS;
  float timer = MAIN_SECONDS;
  float countdownTimer = COUNTDOWN_SECONDS;
  // Multiplies the frame time. The time keeper sets it.
  float factor = 1;
  bool stopped = true;

 private:
  static constexpr float INTRO_SECONDS = 5;
  static constexpr float MAIN_SECONDS = 30;
  static constexpr float COUNTDOWN_SECONDS = 6;

  void OnUpdate() override;

  float lastIntroTick = INTRO_SECONDS;
  float lastTick = COUNTDOWN_SECONDS + 1;
};

// A trigger area that stops the level clock.
class ClockStopper final : public Engine::Component {
  void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Vantor
