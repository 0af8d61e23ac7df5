#pragma once

#include <vector>

#include "engine/effects/parallax_layer.h"
#include "engine/render/renderer.h"

namespace Engine {

// Layers of scenery that fill the screen at any shape and zoom. They are laid out only when a picture is
// made, so they cannot lag behind the camera. The object marks the ground line, on which their pivots lie
// until the camera climbs.
class ParallaxBackground final : public Renderer {
 public:
  static void Describe(Schema<ParallaxBackground>& schema);

  // Until one is bound it is the main camera. With `initialise`, sideways travel counts from where it stands.
  void SetCamera(Ref<SceneObject> object, bool initialise = false);
  // Without `initialise` the scenery stays as it is, and goes on from there with the new object.
  void SetFollowed(Ref<SceneObject> object, bool initialise = false);

  Rect Bounds() const override;
  void Draw(const Pen& pen, const View& view) override;
  void ListSprites(std::vector<Sprite>& sprites) const override;

 private:
  void OnLateUpdate() override;
  Vec2 CameraPosition() const;

  std::vector<ParallaxLayer> layers;  // Back to front.
  // How far the camera may sink and climb before the layers stop sliding, so that their edges never show.
  float lowest = -1000, highest = 3000;
  // The share of the followed object's travel across the view that slides the layers too.
  float followedShare = 0;

  Ref<SceneObject> camera, followed;
  float startX = 0;
  float followedX = 0, followedTravel = 0;  // Both relative to the camera.
};

}  // namespace Engine
