/*
 * Plays a movie as a routine with an overlay of its own. Each frame the routine asks the reader
 * for the picture due by the real clock, and the overlay draws the one it was last given. The end,
 * a cancelling press and a caught failure all lead to the same removal of the overlay.
 */
#include "engine/effects/movie.h"

#include "engine/content/library.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"

namespace Engine {
namespace {

constexpr int MOVIE_ORDER = 950;

class MovieScreen final : public Overlay {
 public:
  MovieScreen() { order = MOVIE_ORDER; }

  void Draw(DrawList& list) override {
    if (!picture) return;
    const Vec2 screen(list.size), size(picture->Width(), picture->Height()), scale = screen / size;
    // The larger scale covers the screen and crops the rest: 640 by 480 on a screen of 1280 by 720
    // grows by 2, not 1.5, to 1280 by 960.
    Pen::OnScreen(list).DrawTexture(*picture, Rect::Around(screen / 2.0f, size * std::max(scale.x, scale.y)));
  }

  std::unique_ptr<MovieReader> reader;
  const Texture* picture = nullptr;
};

}  // namespace

Routine PlayMovie(std::string name, bool cancellable) {
  MovieScreen& screen = Scenes().Create("Movie").Add<MovieScreen>();
  try {
    if (!Use<MovieSupport>().open) throw std::runtime_error("this program cannot read movies");
    screen.reader = Use<MovieSupport>().open(Content().Folder() / "movies" / name);
    for (const double start = Time().RealNow();
         (screen.picture = screen.reader->PictureAt(Time().RealNow() - start));) {
      co_await NextFrame();
      if (cancellable && (Input().AnyPointerPressed() || Input().AnyKeyPressed())) break;
    }
  } catch (const std::runtime_error& failure) {
    Log::Warning("skipping {}: {}", name, failure.what());
  }
  screen.Object().Destroy();
}

}  // namespace Engine
