/*
 * Fades an object in and out by moving `presence` between 0 and 1, which Adjust turns into
 * opacity, offset and scale. Animate sets the direction in `leaving` and starts the Glide that
 * follows it.
 */
#include "engine/ui/element.h"

#include "engine/ui/screens.h"

namespace Engine {

void Element::Describe(Schema<Element>& schema) {
  schema.Field("slide", &Element::slide)
      .Field("zoom", &Element::zoom, Positive())
      .Field("duration", &Element::duration, Positive())
      .Operation("Show", &Element::Show)
      .Operation("ShowNow", &Element::ShowNow)
      .Operation("Hide", &Element::Hide)
      .Operation("HideNow", &Element::HideNow);
}

void Element::Adjust(Placement& placement) const {
  placement.touchable &= !leaving;
  if (presence == 1) return;
  // The cube makes it settle gently: at presence 0.5, only 0.125 of the slide is left.
  const float away = std::pow(1 - presence, 3.0f);
  placement.opacity *= presence;
  placement.Move(slide * away);
  placement.Scale(Vec2(Lerp(1.0f, zoom, away)));
}

void Element::Show() {
  Object().SetActive(true);
  // Turns a running exit round from wherever `presence` stands.
  if (leaving) Animate(false);
}

void Element::ShowNow() {
  Show();
  presence = 1;
}

void Element::Hide() {
  // Nothing would be seen of a fade here, so it is skipped, and the listeners are not called.
  if (!Live()) return HideNow();
  if (!leaving) Animate(true);
}

void Element::OnLoad(const Node&, Reader&) { Screens().Enrol(*this); }

void Element::OnEnable() {
  presence = 0;
  Animate(false);
}

// One that was leaving when its parent went must not come back with it.
void Element::OnDisable() {
  if (std::exchange(leaving, false)) HideNow();
}

void Element::Animate(bool out) {
  leaving = out;
  // Two glides at once would both move `presence`.
  glide.Stop();
  glide = Run(Glide());
}

Routine Element::Glide() {
  const float goal = leaving ? 0 : 1;
  while (presence != goal) {
    co_await NextFrame();
    presence = MoveTowards(presence, goal, STEP_TIME / duration);
  }
  if (!leaving) co_return;
  HideNow();
  for (const auto& listener : outAnimationFinished) listener();
}

}  // namespace Engine
