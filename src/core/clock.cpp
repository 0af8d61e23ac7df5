/*
 * Counts down three phases in turn, an intro, a main timer and a final countdown, and reports
 * passing seconds through Click. Rewind fills all three and leaves the clock stopped until Begin
 * or StartCountdown sets it going.
 */
#include "core/clock.h"

#include "core/game_manager.h"
#include "engine/physics/collider.h"

namespace Vantor {

void Clock::Describe(Engine::Schema<Clock>& schema) {
  schema.Field("introTimer", &Clock::introSeconds, Engine::NotNegative())
      .Field("timer", &Clock::mainSeconds, Engine::NotNegative())
      .Field("countdownTimer", &Clock::countdownSeconds, Engine::NotNegative())
      .Operation("Begin", &Clock::Begin)
      .Operation("Stop", &Clock::Stop)
      .Operation("StartCountdown", &Clock::StartCountdown)
      .Operation("AddTime", &Clock::AddTime)
      .Operation("ResetCountdown", &Clock::ResetCountdown);
}

void Clock::Begin() {
  Game().SetCheckpointClock();
  stopped = false;
}

void Clock::Rewind() {
  introTimer = lastIntroTick = introSeconds;
  timer = mainSeconds;
  countdownTimer = countdownSeconds;
  // One above the countdown, so that its first click is due at once: with 6 seconds, 7 >= 6 + 1
  // holds at the start, and the next click comes at 5.
  lastTick = countdownSeconds + 1;
  stopped = true;
}

void Clock::StartCountdown(float time) {
  introTimer = timer = 0;
  countdownTimer = time;
  lastTick = time + 1;
  Begin();
}

void Clock::OnUpdate() {
  if (stopped) return;
  const float passed = DeltaTime() * factor;
  // One phase runs per frame, and overshoot is not carried over: an intro at 0.01 less 0.02 ends
  // at -0.01, and the main timer still starts full.
  if (introTimer > 0) {
    introTimer -= passed;
  } else if (timer > 0) {
    timer -= passed;
  } else if (countdownTimer >= 0) {
    countdownTimer -= passed;
  }
}

bool Clock::Click() {
  if (Intro()) {
    const bool due = lastIntroTick >= introTimer + 1;
    // Drops by one per call, so if a long frame passes two seconds, the second click comes with
    // the next call.
    if (due) --lastIntroTick;
    return due;
  }
  const bool due = countdownTimer > 0 && lastTick >= countdownTimer + 1;
  if (due && Countdown()) --lastTick;
  return due;
}

void ClockStopper::OnTriggerEnter(Engine::Collider& other) {
  if (other.HasTag(Tags::PLAYER)) Game().clock->Stop();
}

}  // namespace Vantor
