/*
 * Counts the touches that hold a button down, and clicks when the last of them lets go inside it.
 * SetPresses is the one place that changes the count, so the pressed sprite follows it. Click can
 * also be called directly, and then needs no press.
 */
#include "engine/ui/button.h"

#include "engine/audio/audio.h"
#include "engine/ui/image.h"
#include "engine/ui/screens.h"

namespace Engine {
namespace {

struct KnownEvent {
  static void Check(const Node& node, const std::string& event) {
    const ScreenManager& screens = Screens();
    // An empty event means that the button sends none. Names go unchecked while no `knowsEvent` is
    // set.
    if (!event.empty() && screens.knowsEvent && !screens.knowsEvent(event))
      node.FailUnknown("game event", event, screens.eventNames);
  }
};

}  // namespace

void Button::Describe(Schema<Button>& schema) {
  schema.Field("event", &Button::event, KnownEvent())
      .Field("onClick", &Button::onClick)
      .Field("onDown", &Button::onDown)
      .Field("key", &Button::key)
      .Field("secondKey", &Button::secondKey)
      .Field("keyDelay", &Button::keyDelay)
      .Field("sound", &Button::sound)
      .Field("pressedSprite", &Button::pressedSprite)
      .Field("highlightedSprite", &Button::highlightedSprite)
      .Field("disabledSprite", &Button::disabledSprite)
      .Field("pressedScale", &Button::pressedScale, Positive())
      .Field("hoverScale", &Button::hoverScale, Positive())
      .Operation("Click", &Button::Click);
}

void Button::Adjust(Placement& placement) const {
  if (!Pressed() && !hovered) return;
  // Moving to the centre and back makes it scale about its middle: an area from 0 to 100 at 0.95
  // covers 2.5 to 97.5.
  placement.Move(placement.area.Centre());
  placement.Scale(Vec2(Pressed() ? pressedScale : hoverScale));
  placement.Move(-placement.area.Centre());
}

void Button::OnPress(Vec2, const Rect&) {
  SetPresses(presses + 1);
  for (const Call& call : onDown) call();
}

void Button::OnRelease(bool inside) {
  // OnDisable may have cleared the count while a finger was still down; its late release must not
  // take the count below 0.
  if (!Pressed()) return;
  SetPresses(presses - 1);
  if (inside && !Pressed()) Click();
}

void Button::Click() {
  if (Screens().soundOn) Audio().Play(sound);
  for (const Call& call : onClick) call();
  if (!event.empty()) Screens().SendEvent(event);
}

Key Button::KeyPressed() const {
  if (Time().RealNow() < keyFrom) return Key::None;
  // If both went down in the same frame, `key` wins.
  return Input().Pressed(key) ? key : Input().Pressed(secondKey) ? secondKey : Key::None;
}

void Button::OnDisable() {
  hovered = false;
  SetPresses(0);
}

void Button::SetPresses(int count) {
  presses = count;
  if (const Ref<Image> image = Get<Image>()) image->standIn = Pressed() ? pressedSprite : nullptr;
}

}  // namespace Engine
