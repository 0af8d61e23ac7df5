/*
 * Fades by changing the colour of one full-screen overlay, which is found or made on demand. The
 * public functions differ only in the start and end colours they pass on; a routine then blends
 * between the two and calls back at the end. A replaced fade is stopped where it is, so its
 * callback does not run.
 */
#include "engine/effects/screen_fade.h"

#include "engine/render/renderer.h"

namespace Engine::ScreenFade {
namespace {

constexpr int FADE_ORDER = 900;

class Curtain final : public Overlay {
 public:
  Curtain() { order = FADE_ORDER; }

  void Fade(Color from, Color to, float seconds, float delay, std::function<void()> done) {
    StopRoutines();
    // Set before the routine is started, because Blend takes its starting colour from here and
    // this colour shows during the delay.
    color = from;
    Run(Blend(to, seconds, delay, std::move(done)));
  }

  void Draw(DrawList& list) override {
    if (color.a > 0) Pen::OnScreen(list).Tinted(color).FillRect({{0, 0}, Vec2(list.size)});
  }

  Color color = CLEAR;

 private:
  Routine Blend(Color to, float seconds, float delay, std::function<void()> done) {
    const Color from = color;
    if (delay > 0) co_await Seconds(delay);
    // With 0 seconds the loop is skipped, so nothing is divided by zero and the end colour applies
    // at once.
    for (float elapsed = 0; elapsed < seconds; elapsed += DeltaTime()) {
      color = Lerp(from, to, elapsed / seconds);
      co_await NextFrame();
    }
    // The last blend in the loop falls short of the end, so the exact colour is set before the
    // callback.
    color = to;
    if (done) done();
  }
};

Curtain& TheCurtain() {
  Ref<Curtain>& curtain = Use<Ref<Curtain>>();
  // The reference is empty at first and again once the curtain is destroyed, so a new one is made.
  if (!curtain) curtain = Scenes().Create("Screen Fade").Add<Curtain>();
  return *curtain;
}

}  // namespace

void Cover(Color color) { TheCurtain().Fade(color, color, 0, 0, nullptr); }

void Out(Color color, float seconds, float delay, std::function<void()> done) {
  TheCurtain().Fade(color.WithAlpha(0), color, seconds, delay, std::move(done));
}

void In(Color color, float seconds, float delay, std::function<void()> done) {
  TheCurtain().Fade(color, color.WithAlpha(0), seconds, delay, std::move(done));
}

Color Current() { return TheCurtain().color; }

}  // namespace Engine::ScreenFade
