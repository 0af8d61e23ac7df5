#include "backend/window/window_loop.h"

#include <thread>

#include "engine/base/application.h"
#include "engine/input/input.h"
#include "engine/render/picture.h"

namespace Backend {

WindowLoop::WindowLoop(Window& window, std::function<void()> step) : window(window), step(std::move(step)) {
  Engine::Scenes().Subscribe(Engine::Phase::SceneLoaded, [newScene = newScene] { *newScene = true; });
}

void WindowLoop::Run() {
  while (!Engine::App().quitting) RunPicture();
}

void WindowLoop::RunPicture() {
  std::this_thread::sleep_until(pacer.NextFrameDue());
  window.ReadInput();
  for (int frames = pacer.TakeFrames(FramePacer::Clock::now()); frames > 0; --frames) step();

  // A new scene shows as soon as what is in view has been decoded, and moves at once: the rest is decoded
  // while it plays, and anything that comes into view before its turn is decoded when it does.
  const bool loaded = std::exchange(*newScene, false);
  if (loaded) painter.Prepare(Engine::SpritesInWorld(), Engine::Input().screenSize);
  window.Paint([&](const Surface& target) {
    Engine::Input().screenSize = {target.width, target.height};
    painter.Paint(Engine::DrawScreen(), target);
  });

  std::this_thread::sleep_until(pacer.PictureDue());
  window.Show();

  if (loaded) pacer.Restart(FramePacer::Clock::now());
}

}  // namespace Backend
