#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "backend/paint/image.h"
#include "engine/base/math.h"

struct SDL_Window;
union SDL_Event;

namespace Backend {

// The game's resizable window, and the keys, mouse, fingers and accelerometer that come with it.
class Window {
 public:
  // Throws std::runtime_error when there is no display.
  Window(const std::string& title, glm::ivec2 size);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // Passes on to Engine::Input() what has happened since the last call. Closing the window quits the
  // application.
  void ReadInput();
  // Lets `paint` make the next picture. Does nothing while the window cannot be seen.
  void Paint(const std::function<void(const Surface&)>& paint);
  void Show();

 private:
  bool Hidden() const;
  void Handle(const SDL_Event& event);
  int PointerOfFinger(int64_t finger, bool lifted);

  SDL_Window* window = nullptr;
  std::vector<int64_t> fingers;  // A finger keeps its place, and so its pointer number, until it is lifted.
};

}  // namespace Backend
