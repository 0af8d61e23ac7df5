/*
 * Opens the SDL window, turns SDL's events into the engine's input and lends out the window's
 * pixels for painting. `ReadInput` drains the event queue through `Handle` and then records the
 * window's size. Mouse and fingers both end up as pointer events, measured in pixels from the
 * bottom left. `Paint` fills the surface and `Show` puts it on the screen, so a caller can wait
 * between the two; both do nothing while the window is hidden.
 */
#include "backend/window/window.h"

#include <SDL2/SDL.h>
#include <fmt/core.h>

#include <stdexcept>

#include "engine/base/application.h"
#include "engine/input/input.h"

namespace Backend {
namespace {

using Engine::Input;
using Engine::Key;
using Engine::Vec2;
using PointerKind = Engine::PointerEvent::Kind;

constexpr glm::ivec2 SMALLEST_SIZE{320, 180};
constexpr int MOUSE = 0;
// Marks a place in `fingers` that the next finger may take.
constexpr int64_t NO_FINGER = INT64_MIN;

Key KeyOf(SDL_Keycode code) {
  constexpr std::pair<SDL_Keycode, Key> NAMED[] = {
      {SDLK_RETURN, Key::Return}, {SDLK_KP_ENTER, Key::Return}, {SDLK_SPACE, Key::Space},
      {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},  {SDLK_UP, Key::Up},
      {SDLK_DOWN, Key::Down},     {SDLK_LEFT, Key::Left},       {SDLK_RIGHT, Key::Right},
      {SDLK_TAB, Key::Tab},       {SDLK_MINUS, Key::Minus},     {SDLK_BACKSPACE, Key::Backspace},
      {SDLK_LSHIFT, Key::Shift},  {SDLK_RSHIFT, Key::Shift},    {SDLK_LCTRL, Key::Control},
      {SDLK_RCTRL, Key::Control}};
  // Relies on the letters of `Key` following one another as in the alphabet: SDLK_c gives `Key::A`
  // + 2.
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
  const auto* found = std::ranges::find(NAMED, code, &std::pair<SDL_Keycode, Key>::first);
  return found != std::end(NAMED) ? found->second : Key::None;
}

void ReportMouse(PointerKind kind, int x, int y, float wheel = 0) {
  // SDL counts rows from the top, the engine from the bottom, and the half aims at the middle of
  // the pixel. In a window 720 high, row 0 becomes 719.5 and row 719 becomes 0.5.
  Input().ReportPointer({kind, MOUSE, Vec2(x + 0.5f, Input().screenSize.y - y - 0.5f), wheel});
}

// With no display SDL falls back on a driver that shows nothing, where the game would run unseen.
bool OpenDisplay() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // X11 takes pixels through shared memory, where the detour through OpenGL only costs time.
  if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A driver named in the environment is accepted even if it shows nothing, since it was asked
  // for.
  return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

// Opens the first accelerometer that will open, as SDL sends updates only for open sensors.
// Without one the game simply gets no readings.
void OpenAccelerometer() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) return;
  }
}

}  // namespace

Window::Window(const std::string& title, glm::ivec2 size) {
  // Otherwise SDL would report each touch a second time, as a mouse event.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front counts as a press too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // A compositor keeps the picture from tearing.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Wayland's library prints a complaint of its own when it is tried in vain.
  if (!SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("XDG_RUNTIME_DIR"))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");

  if (OpenDisplay()) {
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_RESIZABLE);
  }
  if (!window) {
    // The destructor does not run when the constructor throws, so SDL has to be shut down here.
    SDL_Quit();
    throw std::runtime_error(fmt::format("{} cannot open its window: there is no display.", title));
  }
  SDL_SetWindowMinimumSize(window, SMALLEST_SIZE.x, SMALLEST_SIZE.y);
  SDL_StopTextInput();
  OpenAccelerometer();
  float dotsPerInch = 0;
  SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dotsPerInch, nullptr, nullptr);
  // Stays 0 if SDL cannot tell, and the engine then keeps the value it has.
  if (dotsPerInch > 0) Input().dotsPerInch = dotsPerInch;
  // Gives the engine a screen size before the first frame runs.
  ReadInput();
}

Window::~Window() {
  SDL_DestroyWindow(window);
  SDL_Quit();
}

void Window::ReadInput() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  glm::ivec2 size;
  SDL_GetWindowSize(window, &size.x, &size.y);
  Input().screenSize = glm::max(size, 1);
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return Engine::App().Quit();
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return Input().ReportKey(KeyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return ReportMouse(event.button.state ? PointerKind::Down : PointerKind::Up, event.button.x,
                         event.button.y);
    case SDL_MOUSEMOTION:
      // The mouse moves the pointer only while its left button is held, just as a finger does only
      // while it touches.
      if (event.motion.state & SDL_BUTTON_LMASK)
        ReportMouse(PointerKind::Move, event.motion.x, event.motion.y);
      return;
    case SDL_MOUSEWHEEL:
      return ReportMouse(PointerKind::Wheel, event.wheel.mouseX, event.wheel.mouseY, event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const bool lifted = event.type == SDL_FINGERUP;
      const auto kind = lifted                         ? PointerKind::Up
                        : event.type == SDL_FINGERDOWN ? PointerKind::Down
                                                       : PointerKind::Move;
      // SDL gives fingers as fractions of the window from its top: 0.25 down a window 800 high
      // becomes 600.
      return Input().ReportPointer({kind, PointerOfFinger(event.tfinger.fingerId, lifted),
                                    Vec2(event.tfinger.x, 1 - event.tfinger.y) * Input().screenSize});
    }
    case SDL_SENSORUPDATE: {
      // The sensor feels the hand holding the device up; the game wants the pull of gravity.
      const float* felt = event.sensor.data;
      // Divided by standard gravity, so a device at rest yields a vector about 1 long.
      Input().acceleration = Engine::Vec3(felt[0], felt[1], felt[2]) / -SDL_STANDARD_GRAVITY;
      return;
    }
  }
}

// Looks for the finger's own place, then a free one, then adds one. Two fingers get 1 and 2; if
// the first lifts, the next to land gets 1 while the other stays 2. A lifted finger still gets its
// number for that last event.
int Window::PointerOfFinger(int64_t finger, bool lifted) {
  auto slot = std::ranges::find(fingers, finger);
  if (slot == fingers.end()) slot = std::ranges::find(fingers, NO_FINGER);
  if (slot == fingers.end()) slot = fingers.insert(slot, finger);
  *slot = lifted ? NO_FINGER : finger;
  return MOUSE + 1 + static_cast<int>(slot - fingers.begin());
}

bool Window::Hidden() const {
  return SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void Window::Paint(const std::function<void(const Surface&)>& paint) {
  if (Hidden()) return;
  // Fetched for each picture, because resizing the window makes the former surface invalid.
  SDL_Surface* screen = SDL_GetWindowSurface(window);
  if (!screen) throw std::runtime_error(fmt::format("Cannot draw in the window: {}", SDL_GetError()));

  const Uint32 format = screen->format->format;
  if (format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888) {
    // The pitch is in bytes, while the painter's rows are counted in pixels of 4 bytes.
    paint({static_cast<uint32_t*>(screen->pixels), screen->w, screen->h, screen->pitch / 4});
  } else {
    // Any other format is painted into a buffer of our own first and then converted.
    std::vector<uint32_t> pixels(static_cast<size_t>(screen->w) * screen->h);
    paint({pixels.data(), screen->w, screen->h, screen->w});
    SDL_ConvertPixels(screen->w, screen->h, SDL_PIXELFORMAT_XRGB8888, pixels.data(), screen->w * 4, format,
                      screen->pixels, screen->pitch);
  }
}

void Window::Show() {
  if (!Hidden()) SDL_UpdateWindowSurface(window);
}

}  // namespace Backend
