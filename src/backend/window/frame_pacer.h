#pragma once

#include <algorithm>
#include <chrono>

namespace Backend {

// Keeps the game at sixty frames a second, whatever the display and the machine can do.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration FRAME = std::chrono::nanoseconds(1'000'000'000 / 60);
  static constexpr int MOST_FRAMES_PER_PICTURE = 6;

  explicit FramePacer(Clock::time_point now) : due(now) {}

  Clock::time_point NextFrameDue() const { return due; }
  // Pictures keep this beat however long each took to paint, so that motion is even.
  Clock::time_point PictureDue() const { return due - TIME_TO_SHOW; }

  // How many frames to run before the next picture: none if it is too early, several after a slow picture.
  // Time lost to a long stall is let go, or the runner would meet dangers that were never shown.
  int TakeFrames(Clock::time_point now) {
    if (now < due) return 0;
    const auto frames = (now - due) / FRAME + 1;
    due = frames > MOST_FRAMES_PER_PICTURE ? now + FRAME : due + frames * FRAME;
    return static_cast<int>(std::min<Clock::rep>(frames, MOST_FRAMES_PER_PICTURE));
  }

  // Forgets the time that has passed, as after loading a scene, and makes the picture due now.
  void Restart(Clock::time_point now) { due = now + TIME_TO_SHOW; }

 private:
  static constexpr Clock::duration TIME_TO_SHOW = FRAME / 5;

  Clock::time_point due;
};

}  // namespace Backend
