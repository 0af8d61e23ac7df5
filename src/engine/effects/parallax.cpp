/*
 * Turns the camera's position into a distance travelled and has each layer draw itself for that
 * distance. Late updates only add up how far the followed object moves across the view; the rest
 * is worked out in Draw from current positions. Binding a camera or a followed object resets the
 * reference points that these distances are measured from.
 */
#include "engine/effects/parallax.h"

#include "engine/render/camera.h"

namespace Engine {
namespace {

// The layers are drawn for screens down to 4:3, and are enlarged for narrower ones.
constexpr float TALLEST_VIEW = 1440;
// Of the camera at rest, above the ground line.
constexpr float EYE_HEIGHT = 270;

}  // namespace

void ParallaxBackground::Describe(Schema<ParallaxBackground>& schema) {
  schema.Inherit<Renderer>()
      .Field("layers", &ParallaxBackground::layers)
      .Field("lowest", &ParallaxBackground::lowest)
      .Field("highest", &ParallaxBackground::highest)
      .Field("followedShare", &ParallaxBackground::followedShare)
      .Rule("'lowest' must not be above 'highest'",
            [](const ParallaxBackground& self) { return self.lowest <= self.highest; });
}

void ParallaxBackground::SetCamera(Ref<SceneObject> object, bool initialise) {
  camera = object;
  if (initialise) startX = CameraPosition().x - Position().x;
  // The followed object's offset is relative to the camera, so it is measured again; otherwise the
  // gap between the old and new cameras would count as travel.
  SetFollowed(followed, initialise);
}

void ParallaxBackground::SetFollowed(Ref<SceneObject> object, bool initialise) {
  followed = object;
  if (followed) followedX = followed->Position().x - CameraPosition().x;
  if (initialise) followedTravel = 0;
}

void ParallaxBackground::OnLateUpdate() {
  if (followedShare == 0 || !followed) return;
  // Stores the new offset and yields the old one, so only the change since the last update is
  // added.
  const float before = std::exchange(followedX, followed->Position().x - CameraPosition().x);
  followedTravel += followedX - before;
}

Vec2 ParallaxBackground::CameraPosition() const {
  if (camera) return camera->Position2D();
  const Ref<Camera> main = Camera::Main();
  return main ? main->Position2D() : Position2D();
}

Rect ParallaxBackground::Bounds() const {
  const Ref<Camera> main = Camera::Main();
  return main ? main->ViewRect() : Rect{};
}

void ParallaxBackground::Draw(const Pen&, const View& view) {
  const Vec2 screen(view.list.size);
  // At most 1440 units fit in the height: a screen 2160 pixels tall gets at least 1.5 pixels a
  // unit.
  const float pixelsPerUnit = std::max(PixelsPerUnit(screen), screen.y / TALLEST_VIEW);
  const Rect shown = Rect::Around({0, EYE_HEIGHT}, screen / pixelsPerUnit);
  // Moves the origin to the ground line. With 1440 units in view the bottom edge is at 270 - 720 =
  // -450, so the origin lies 450 units above it.
  const Pen pen = Pen::OnScreen(view.list, pixelsPerUnit).Within(-shown.min).Tinted(color);

  const Vec2 eye = CameraPosition() - Position2D();
  // Both parts are zero for a camera at its starting x and 270 units above the object. The clamp
  // needs `lowest` <= `highest`, which the rule in Describe checks.
  const Vec2 travel(eye.x - startX + followedShare * followedTravel,
                    std::clamp(eye.y - EYE_HEIGHT, lowest, highest));
  for (const ParallaxLayer& layer : layers) layer.Draw(pen, shown, travel, Now());
}

void ParallaxBackground::ListSprites(std::vector<Sprite>& sprites) const {
  for (const ParallaxLayer& layer : layers) {
    sprites.push_back(layer.sprite);
    for (const ParallaxDetail& detail : layer.behind) sprites.push_back(detail.sprite);
    for (const ParallaxDetail& detail : layer.details) sprites.push_back(detail.sprite);
  }
}

}  // namespace Engine
