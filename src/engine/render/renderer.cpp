/*
 * Answers where a renderer lies in the world and whether a camera has it in view, worked out
 * afresh on each call.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"

namespace Engine {

void Renderer::Describe(Schema<Renderer>& schema) {
  schema.Field("color", &Renderer::color)
      .Field("sortingLayer", &Renderer::sortingLayer)
      .Field("order", &Renderer::order)
      .Field("additive", &Renderer::additive);
}

bool Renderer::IsVisible() const {
  return Live() && std::ranges::any_of(Roster<Camera>::All(), [&](const Camera* camera) {
           return camera->Live() && camera->cullingMask.Contains(Object().Layer()) &&
                  camera->Sees(Bounds(), Position().z);
         });
}

Rect Renderer::Bounds() const {
  const Rect local = LocalBounds();
  const glm::mat3& axes = Object().Axes();
  // Absolute axes keep the box upright around a turned one: at 45 degrees a 2 by 2 box spans 1.41
  // + 1.41 = 2.83 each way.
  const Vec2 size = glm::abs(Vec2(axes[0])) * local.Size().x + glm::abs(Vec2(axes[1])) * local.Size().y;
  return Rect::Around(Object().ToWorld(local.Centre()), size);
}

}  // namespace Engine
