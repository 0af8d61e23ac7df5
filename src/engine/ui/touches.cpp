/*
 * Turns pointer events and keys into calls on controls. Begin finds the control under a pointer
 * and records it by pointer id; later moves and the release go to that control wherever the
 * pointer is, unless a scroll view takes the drag over. Begin, Drag and End each lay the canvases
 * out afresh in a Snapshot, since a control's own code may have changed the scene in between.
 * Scripted taps go through the same Begin and End as fingers.
 */
#include "engine/ui/touches.h"

#include <ranges>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

namespace Engine {
namespace {

// An id of its own, so that a scripted tap leaves the presses of other pointers alone.
constexpr int SCRIPTED_POINTER = -100;
constexpr float WHEEL_STEP = 90;

// All that is on the screen at one moment. Any call into a control may put it out of date.
class Snapshot {
 public:
  Snapshot() : placements(Canvas::LayOutAll(Input().screenSize)) {}

  const std::vector<Placement>& All() const { return placements; }

  const Placement* Of(const Component& component) const {
    const auto found = std::ranges::find(placements, &component.Object(), &Placement::object);
    return found == placements.end() ? nullptr : &*found;
  }

  // The front-most object that stops a touch there.
  SceneObject* At(Vec2 pixel) const {
    // Placements run from back to front, so the reversed walk meets the front-most first. An
    // object without a blocking widget, such as a plain label, lets the touch through to what lies
    // behind.
    for (const Placement& placement : placements | std::views::reverse) {
      bool blocks = false;
      ForEachWidget(*placement.object, [&](Widget& widget) { blocks |= widget.Blocks(); });
      if (blocks && placement.touchable && placement.Contains(pixel)) return placement.object;
    }
    return nullptr;
  }

  Ref<Control> ControlAt(Vec2 pixel) const {
    const SceneObject* object = At(pixel);
    const Ref<Control> control = object ? object->Get<Control>() : nullptr;
    // The object may block through another widget while its control is disabled. The touch then
    // ends there and reaches nothing.
    return control && control->Enabled() ? control : nullptr;
  }

  bool Reaches(const Placement& placement) const {
    // Only the centre counts: a control whose middle is covered is out of reach even if its rim
    // shows.
    const Ref<Control> control = ControlAt(Centre(placement));
    return control && &control->Object() == placement.object;
  }

  static Vec2 Centre(const Placement& placement) { return placement.ToScreen(placement.area.Centre()); }

 private:
  std::vector<Placement> placements;
};

void Wheel(Vec2 pixel, float notches) {
  const Snapshot screen;
  const SceneObject* object = screen.At(pixel);
  if (const Ref<ScrollView> view = object ? object->GetInParents<ScrollView>() : nullptr) {
    // Both axes are asked to move and Shift limits each, so a view scrolls only where it has room.
    // Two notches ask for (180, -180), back towards the top left.
    view->Shift(Vec2(notches, -notches) * WHEEL_STEP, screen.Of(*view)->area);
  }
}

}  // namespace

TouchRouter::TouchRouter() {
  Scenes().Subscribe(Phase::FrameStart, [this] { RouteFrame(); });
}

std::vector<std::string> TouchRouter::ReachableNames() const {
  const Snapshot screen;
  std::vector<std::string> names;
  for (const Placement& placement : screen.All()) {
    const SceneObject& object = *placement.object;
    if (object.Get<Control>() && !object.Get<ScrollView>() && screen.Reaches(placement)) {
      names.push_back(object.Name());
    }
  }
  return names;
}

TouchRouter::TapResult TouchRouter::Tap(std::string_view name) {
  const Snapshot screen;
  // Hidden stands until a touchable object of that name turns up; after that a miss is Covered.
  // Several objects may share the name, and the walk goes on to the next one behind.
  TapResult miss = TapResult::Hidden;
  for (const Placement& placement : screen.All() | std::views::reverse) {
    if (placement.object->Name() != name || !placement.touchable) continue;
    miss = TapResult::Covered;
    const Vec2 pixel = Snapshot::Centre(placement);
    const SceneObject* hit = screen.At(pixel);
    // The name may be that of a part, such as the label on a button. The button is what gets hit,
    // and that is accepted.
    const bool onItsControl = hit && hit->Get<Control>() && placement.object->IsWithin(*hit);
    // Contains also fails when the centre is clipped away, for instance when it is scrolled out of
    // its view.
    if (!placement.Contains(pixel) || (hit && !hit->IsWithin(*placement.object) && !onItsControl)) continue;
    Begin(SCRIPTED_POINTER, pixel);
    End(SCRIPTED_POINTER, pixel);
    // The loop must end here, because the control's code has run and the placements may be out of
    // date.
    return TapResult::Tapped;
  }
  return miss;
}

void TouchRouter::RouteFrame() {
  for (const PointerEvent& event : Input().PointerEvents()) Route(event);
  // Held keys need this pass in frames without a new key too, or their buttons would never hear
  // the release.
  if (Input().AnyKeyPressed() || !heldByKey.empty()) RouteKeys();
}

void TouchRouter::Route(const PointerEvent& event) {
  switch (event.kind) {
    case PointerEvent::Kind::Down:
      return Begin(event.pointer, event.position);
    case PointerEvent::Kind::Up:
      return End(event.pointer, event.position);
    case PointerEvent::Kind::Wheel:
      return Wheel(event.position, event.wheel);
    case PointerEvent::Kind::Move:
      const auto press = presses.find(event.pointer);
      // A press on empty space has an entry as well, so a pointer held down there does not hover
      // over what it crosses.
      if (press != presses.end()) return Drag(press->second, event.position);
      return Hover(Snapshot().ControlAt(event.position));
  }
}

void TouchRouter::Begin(int pointer, Vec2 pixel) {
  // The window may have missed the end of this pointer's last press.
  if (const Ref<Control> stale = presses[pointer].control) stale->OnRelease(false);
  // Taken only now, since the stale control's OnRelease may have changed the screen.
  const Snapshot screen;
  const Ref<Control> control = screen.ControlAt(pixel);
  presses[pointer] = {control, pixel};
  if (!control) return;
  // Cannot be null, as the control was found in this same snapshot.
  const Placement& placement = *screen.Of(*control);
  control->Guard([&] { control->OnPress(placement.ToLocal(pixel), placement.area); });
}

void TouchRouter::Drag(Press& press, Vec2 pixel) {
  const Snapshot screen;
  // The control may vanish while the pointer is down. The drag is then ignored, and the entry
  // waits for End.
  if (!press.control || !screen.Of(*press.control)) return;
  // Past the threshold, a scroll view around the control takes the press over. The control is told
  // of a release outside it, and the view is gripped where the press began, so the drag below
  // makes up the whole way moved so far.
  if (!press.control->KeepsDrags() && glm::distance(pixel, press.start) > Input().dragThreshold) {
    if (const Ref<ScrollView> view = press.control->Object().GetInParents<ScrollView>()) {
      std::exchange(press.control, view)->OnRelease(false);
      view->OnPress(screen.Of(*view)->ToLocal(press.start), screen.Of(*view)->area);
    }
  }
  // Looked up again, because the press may now belong to the scroll view.
  const Placement& placement = *screen.Of(*press.control);
  press.control->Guard([&] { press.control->OnDrag(placement.ToLocal(pixel), placement.area); });
}

void TouchRouter::End(int pointer, Vec2 pixel) {
  // Copied out and erased before the control is told, so code that OnRelease runs finds no press
  // left for this pointer. An up without a down makes an empty entry, which goes at once.
  const auto [control, start] = presses[pointer];
  presses.erase(pointer);
  if (!control) return;
  // A pressed button shrinks, and must not slip from under a finger that rests on its rim.
  const Snapshot screen;
  const Placement* placement = screen.Of(*control);
  const bool rested = glm::distance(pixel, start) <= Input().dragThreshold;
  const bool inside = placement && placement->touchable && (rested || screen.ControlAt(pixel) == control);
  Control& released = *control;
  released.Guard([&] { released.OnRelease(inside); });
}

void TouchRouter::Hover(Ref<Control> control) {
  // Cleared before it is set, so a pointer that stays on one control leaves it marked. A null
  // control only clears.
  if (hovered) hovered->hovered = false;
  if ((hovered = control)) hovered->hovered = true;
}

// A key goes to the front-most button that names it and that a finger could reach, and to nothing else.
void TouchRouter::RouteKeys() {
  std::erase_if(heldByKey, [](const KeyPress& press) {
    // A key that is held but also newly pressed was let go and struck again, so its old press ends
    // here before the new one is handed out.
    if (Input().Held(press.key) && !Input().Pressed(press.key)) return false;
    if (press.button) press.button->OnRelease(false);
    return true;
  });
  if (!Input().AnyKeyPressed()) return;

  const Snapshot screen;
  // Collected first and called afterwards, because a click may change the screen in the middle of
  // the walk.
  std::vector<KeyPress> struck;
  for (const Placement& placement : screen.All() | std::views::reverse) {
    const Ref<Button> button = placement.object->Get<Button>();
    const Key key = button ? button->KeyPressed() : Key::None;
    if (key == Key::None || !screen.Reaches(placement)) continue;
    Input().Consume(key);
    struck.push_back({button, key});
  }
  for (const KeyPress& press : struck) {
    Button& button = *press.button;
    // An earlier click in this loop may have put this button out of play.
    if (!button.Live()) continue;
    heldByKey.push_back(press);
    button.Guard([&] {
      button.OnPress({}, {});
      // A key clicks as it goes down. The release that follows is passed on as false.
      button.Click();
    });
  }
}

}  // namespace Engine
