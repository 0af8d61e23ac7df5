#pragma once

#include <functional>
#include <memory>

#include "backend/paint/painter.h"
#include "backend/window/frame_pacer.h"
#include "backend/window/window.h"

namespace Backend {

// Plays the world in a window, in real time.
class WindowLoop {
 public:
  // `step` runs one frame of the game.
  WindowLoop(Window& window, std::function<void()> step);

  // Until the application quits.
  void Run();
  // Waits for the next frame, runs all that are due, and shows the result.
  void RunPicture();

 private:
  Window& window;
  std::function<void()> step;
  Painter painter;
  FramePacer pacer{FramePacer::Clock::now()};
  std::shared_ptr<bool> newScene =
      std::make_shared<bool>(true);  // The world's subscription may outlive the loop.
};

}  // namespace Backend
