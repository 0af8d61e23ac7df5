/*
 * Fades a sprite's alpha with routines that run across frames, started by a caller or once by
 * distance travelled.
 */
#include "level/effects/fade.h"

namespace Builder {

void Fade::Describe(Engine::Schema<Fade>& schema) {
  schema.Field("minimum", &Fade::minimum)
      .Field("duration", &Fade::duration, Engine::Positive())
      .Field("atLocalXPosition", &Fade::atLocalXPosition)
      .Rule("expected a sprite beside it",
            [](const Fade& self) { return bool(self.Get<Engine::SpriteRenderer>()); })
      .Operation("AlphaOut", &Fade::AlphaOut)
      .Operation("AlphaIn", &Fade::AlphaIn);
}

void Fade::OnWake() {
  r = Get<Engine::SpriteRenderer>();
  // AlphaIn returns to this alpha, which need not be 1.
  maximum = r->color.a;
}

void Fade::OnStart() {
  if (atLocalXPosition > 0) Run(SetOffSoon());
}

Engine::Routine Fade::SetOffSoon() {
  co_await Engine::Seconds(1);
  // Turns the distance into a place: 3, at x 10, becomes 13. Until `started` is set, OnUpdate must
  // not compare it.
  atLocalXPosition += Position().x;
  started = true;
}

void Fade::OnUpdate() {
  if (!started || atLocalXPosition <= 0 || Position().x < atLocalXPosition) return;
  // Zero shuts the test above, so this fires once.
  atLocalXPosition = 0;
  AlphaOut();
}

Engine::Routine Fade::FadeAlpha(float target, float seconds) {
  const float from = r->color.a;
  // With 1.5 seconds and frames of 0.375, t takes 0, 0.25, 0.5 and 0.75, so a fade from 1 to 0
  // rests at 0.25.
  for (float t = 0; t < 1; t += DeltaTime() / seconds) {
    r->color.a = Engine::Lerp(from, target, t);
    co_await Engine::NextFrame();
  }
}

}  // namespace Builder
