#pragma once

#include "engine/scene/component.h"

namespace Vantor {

enum class CountdownTypes { GameTimeExpired, TotalTimeExpired };

// The level clock, which counts down an intro, a main timer and a final countdown, one after the other.
class Clock final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Clock>& schema);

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

  // These three go with a final countdown of 6 seconds, whatever the scene's.
  void AddTime(float seconds) { timer += seconds; }
  bool CountingDown() const { return countdownTimer < FULL_COUNTDOWN; }
  void ResetCountdown() { countdownTimer = lastTick = FULL_COUNTDOWN; }

  // The seconds left of each phase.
  float introTimer = 0, timer = 0, countdownTimer = 0;
  // Multiplies the frame time. The time keeper sets it.
  float factor = 1;
  bool stopped = true;

 private:
  static constexpr float FULL_COUNTDOWN = 6;

  void OnWake() override { Rewind(); }
  void OnUpdate() override;

  float introSeconds = 5, mainSeconds = 30, countdownSeconds = 6;
  float lastIntroTick = 0, lastTick = 0;
};

// A trigger area that stops the level clock.
class ClockStopper final : public Engine::Component {
  void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Vantor
