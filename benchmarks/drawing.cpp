#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "app/game.h"
#include "backend/paint/painter.h"
#include "backend/paint/png.h"
#include "engine/content/library.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"

namespace {

// More than any level shows at once: a backdrop, ground, props, 150 turned sprites and a glowing sign.
constexpr const char* BUSY_SCENE = R"(
objects:
  - {at: [0, 270], Camera: {}}
  - {use: backdrop-downtown}
  - {use: ground, at: [-2000, 0], width: 8000}
  - {use: prop, kind: palm, repeat: 8, at: [$i * 400 - 900, 0]}
  - {use: neon-sign, text: Ocean Drive, at: [300, 600]}
  - {repeat: 150, at: [$i * 11 - 500, $i % 7 * 90 + 60], angle: $i * 7, SpriteRenderer: {sprite: engine/glow, size: [110, 110]}}
)";

// The time is the processor's, over all threads, for one picture of that height.
void DrawBusyScene(benchmark::State& state) {
  App::Game game({});
  Engine::Content().Add("scenes/busy.yaml", Engine::Node::Parse(BUSY_SCENE, "busy.yaml"));
  Engine::Scenes().LoadSceneNow("busy");
  const int height = static_cast<int>(state.range(0));
  Backend::Bitmap screen(height * 16 / 9, height);
  Engine::Input().screenSize = {screen.width, screen.height};
  Backend::Painter painter;
  painter.Prepare(Engine::SpritesInWorld(), Engine::Input().screenSize);
  painter.FinishLoading();

  int frame = 0;
  for (auto _ : state) {
    Engine::Camera::Main()->Object().SetX(static_cast<float>(++frame % 60) * 10);
    painter.Paint(Engine::DrawScreen(), screen.Target());
  }
}
BENCHMARK(DrawBusyScene)
    ->Arg(720)
    ->Arg(1080)
    ->Arg(2160)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// From one place to the next, as far as the first picture. The peak memory must not grow with the loads.
void ChangeScenery(benchmark::State& state) {
  App::Game game({});
  const auto places = Engine::Content().NamesBetween("templates/backdrops/backdrop-", ".yaml");
  for (const std::string& place : places) {
    const std::string scene =
        fmt::format("objects: [{{Camera: {{}}}}, {{use: backdrop-{0}}}, {{use: ground, style: {0}}}]", place);
    Engine::Content().Add("scenes/" + place + ".yaml", Engine::Node::Parse(scene, place));
  }
  Backend::Bitmap screen(1280, 720);
  Backend::Painter painter;

  size_t loads = 0;
  for (auto _ : state) {
    Engine::Scenes().LoadSceneNow(places[loads++ % places.size()]);
    painter.Prepare(Engine::SpritesInWorld(), Engine::Input().screenSize);
    painter.Paint(Engine::DrawScreen(), screen.Target());
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(ChangeScenery)->Iterations(22)->Unit(benchmark::kMillisecond);
BENCHMARK(ChangeScenery)->Iterations(110)->Unit(benchmark::kMillisecond);

}  // namespace
