/*
 * Builds the screen's picture: the main camera's background, then what each live camera sees, then
 * the overlays on top. DrawWorld picks the renderers through a test given by its caller, sorts
 * them back to front and hands each a pen set up with its colour and blend.
 */
#include "engine/render/picture.h"

#include <tuple>

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace Engine {
namespace {

template <class T>
std::vector<T*> LiveInOrder() {
  std::vector<T*> live;
  std::ranges::copy_if(Roster<T>::All(), std::back_inserter(live), &T::Live);
  // Stable, so equal orders stay as in the roster. Camera::Main settles ties the same way, so the
  // main camera is drawn first.
  std::ranges::stable_sort(live, {}, &T::order);
  return live;
}

void DrawCamera(const Camera& camera, DrawList& list) {
  Rect shown = camera.ViewRect();
  // ViewRect ignores the shake but ToScreen does not, so the margin makes up for it. A roll moves
  // a point by at most its distance from the centre times the angle, and the full diagonal exceeds
  // that distance.
  const float shaken =
      glm::length(camera.viewOffset) + glm::length(shown.Size()) * std::abs(Radians(camera.viewRoll));
  shown = {shown.min - shaken, shown.max + shaken};
  // In perspective the pen leaves out what is off the screen.
  DrawWorld({list, camera.ToScreen(list.size)}, [&](const Renderer& renderer) {
    return camera.cullingMask.Contains(renderer.Object().Layer()) &&
           (!camera.orthographic || renderer.Bounds().Overlaps(shown));
  });
}

}  // namespace

DrawList DrawScreen() {
  DrawList list(Input().screenSize);
  if (const Ref<Camera> main = Camera::Main()) list.background = main->background;
  for (const Camera* camera : LiveInOrder<Camera>()) DrawCamera(*camera, list);
  for (Overlay* overlay : LiveInOrder<Overlay>()) overlay->Guard([&] { overlay->Draw(list); });
  return list;
}

void DrawWorld(const View& view, const std::function<bool(const Renderer&)>& shows) {
  std::vector<Renderer*> shown;
  for (Renderer* renderer : Roster<Renderer>::All()) {
    if (renderer->Live() && renderer->color.a > 0 && shows(*renderer)) shown.push_back(renderer);
  }
  std::ranges::stable_sort(shown, {}, [](const Renderer* renderer) {
    // Among equals the greater z comes first, so nearer things cover farther ones.
    return std::tuple(renderer->sortingLayer, renderer->order, -renderer->Position().z);
  });
  for (Renderer* renderer : shown) {
    Pen pen = view.PenFor(renderer->Object());
    pen.color = renderer->color;
    pen.blend = renderer->additive ? Blend::Additive : Blend::Normal;
    renderer->Guard([&] { renderer->Draw(pen, view); });
  }
}

std::vector<Sprite> SpritesInWorld() {
  std::vector<Sprite> sprites;
  // Takes in renderers that are not live too. The same sprite can be listed more than once, as
  // with two lights.
  for (const Renderer* renderer : Roster<Renderer>::All()) renderer->ListSprites(sprites);
  for (const Overlay* overlay : Roster<Overlay>::All()) overlay->ListSprites(sprites);
  return sprites;
}

}  // namespace Engine
