/*
 * Runs the real window loop against a virtual X server, sends it input with xdotool and compares
 * the server's screen with a saved shot. VirtualDisplay has to exist before the Window, because it
 * sets the environment by which SDL finds the display. The scene steps once for each frame that
 * the loop asks for, and a Listener in it shows which input arrived. The FramePacer tests need no
 * screen and pass in made-up times.
 */
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "backend/paint/png.h"
#include "backend/window/window_loop.h"
#include "engine/input/input.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"
#include "support/scene_test.h"

namespace {

using namespace Engine;
using namespace std::chrono_literals;
using Backend::FramePacer;

constexpr glm::ivec2 SIZE{640, 360};

// An X server of the test's own, which keeps its screen in a file.
class VirtualDisplay {
 public:
  // Starts the server with its standard output tied to a pipe, where it writes the display number
  // that it chose. Reading up to the newline also waits until the server is ready.
  VirtualDisplay() {
    std::filesystem::create_directories(folder);
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    // With exec the server takes the shell's place, so the pid kept in server is its own and the
    // destructor's SIGTERM reaches it.
    const std::string command =
        fmt::format("exec Xvfb -displayfd 1 -screen 0 {}x{}x24 -nocursor -fbdir '{}' 2>/dev/null", SIZE.x,
                    SIZE.y, folder.string());
    const char* arguments[] = {"sh", "-c", command.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawnp(&server, "sh", &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Without closing this copy of the writing end, the read below would never see the end of the
    // pipe if the server died before writing.
    close(ends[1]);
    std::string name = ":";
    for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    close(ends[0]);
    setenv("DISPLAY", name.c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
  }
  ~VirtualDisplay() {
    kill(server, SIGTERM);
    // Waits for the server to be gone before the folder that holds its screen file is removed.
    waitpid(server, nullptr, 0);
    std::filesystem::remove_all(folder);
  }

  // The file ends with the pixels.
  std::vector<uint32_t> Screen() const {
    std::vector<uint32_t> pixels(SIZE.x * SIZE.y);
    const auto bytes = static_cast<std::streamsize>(pixels.size() * sizeof(uint32_t));
    // Seeks back from the end by 640 * 360 * 4 = 921600 bytes, so the header's length need not be
    // known.
    std::ifstream(folder / "Xvfb_screen0")
        .seekg(-bytes, std::ios::end)
        .read(reinterpret_cast<char*>(pixels.data()), bytes);
    // A screen of 24 bits has no alpha of its own; setting it to opaque lets the pixels be
    // compared with those of a PNG.
    for (uint32_t& pixel : pixels) pixel |= 0xff000000;
    return pixels;
  }

  // The process id keeps test runs that go on side by side out of each other's folders.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / fmt::format("glorvane-display-{}", getpid());

 private:
  pid_t server = 0;
};

// Notes the last press, and turns red at Space.
class Listener final : public Component {
 public:
  std::optional<Vec2> pressedAt;

 private:
  void OnUpdate() override {
    for (const PointerEvent& event : Input().PointerEvents()) {
      if (event.kind == PointerEvent::Kind::Down) pressedAt = event.position;
    }
    if (Input().Pressed(Key::Space)) Get<SpriteRenderer>()->color = {1, 0, 0};
  }
};

using WindowTest = SceneTest;

TEST_F(WindowTest, AnswersARealClickAndKeyAndShowsWhatAShotShows) {
  const VirtualDisplay display;
  Backend::Window window("Test", SIZE);
  Register<Listener>("Listener");
  Load(R"(
    - {Camera: {}}
    - {name: Spot, angle: 20, scale: [3, 2], SpriteRenderer: {sprite: engine/glow}, Listener: {}}
    - {at: [0, 300], TextMesh: {text: Glorvane, font: Script, fontSize: 160, glow: 30}})");
  Backend::WindowLoop loop(window, [&] { game->Step(); });
  // Input from xdotool arrives through the X server some pictures later, so this plays up to 600
  // pictures and stops as soon as the condition holds.
  const auto playUntil = [&](auto condition) {
    for (int picture = 0; picture < 600 && !condition(); ++picture) loop.RunPicture();
    return condition();
  };
  loop.RunPicture();

  ASSERT_EQ(std::system("xdotool mousemove 100 60 click 1 key space"), 0);
  ASSERT_TRUE(playUntil([&] { return The<SpriteRenderer>("Spot").color.g == 0; }));
  // The middle of the pixel that was clicked, with y counted from the bottom: 100 + 0.5 and 360 -
  // 60 - 0.5. The click was sent before the key, so it is noted by the time Space has turned the
  // sprite red.
  EXPECT_EQ(The<Listener>("Spot").pressedAt, Vec2(100.5f, 299.5f));

  Backend::Painter().Save(DrawScreen(), display.folder / "shot.png");
  EXPECT_TRUE(display.Screen() == Backend::ReadPng(display.folder / "shot.png").pixels);

  ASSERT_EQ(std::system("xdotool search --name '^Test$' windowsize 400 300"), 0);
  EXPECT_TRUE(playUntil([] { return Input().screenSize == Vec2(400, 300); }));
}

TEST_F(WindowTest, RefusesToRunUnseen) {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
  // A machine with a graphics device or a session folder may offer a screen even without these
  // variables, so the refusal cannot be tested there.
  if (std::filesystem::exists("/dev/dri") || getenv("XDG_RUNTIME_DIR"))
    GTEST_SKIP() << "this machine may have a screen";
  EXPECT_THAT([] { Backend::Window("Test", SIZE); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
}

TEST(FramePacerTest, RunsSixtyFramesASecondHoweverOftenItIsAsked) {
  // Ten seconds at sixty frames make 600, both when pictures come faster than frames (4 ms) and
  // when each has to take three (50 ms).
  for (const auto picture : {4ms, 10ms, 25ms, 50ms}) {
    FramePacer::Clock::time_point now;
    FramePacer pacer(now);
    int frames = 0;
    for (; now.time_since_epoch() < 10s; now += picture) frames += pacer.TakeFrames(now);
    EXPECT_NEAR(frames, 600, 3) << picture.count();
  }
}

TEST(FramePacerTest, LetsALongStallGo) {
  const FramePacer::Clock::time_point start;
  FramePacer pacer(start);
  EXPECT_EQ(pacer.TakeFrames(start + 5s), FramePacer::MOST_FRAMES_PER_PICTURE);
  // Five seconds would be 300 frames. What exceeds the limit is dropped and not owed, so one FRAME
  // later just one is due.
  EXPECT_EQ(pacer.TakeFrames(start + 5s + FramePacer::FRAME), 1);
}

}  // namespace

// SDL leaves its connection to the desktop's message bus open at exit.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
