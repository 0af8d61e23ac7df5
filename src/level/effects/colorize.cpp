/*
 * Paints many sprites and images from one colour: Colorize visits the Colorizable parts, and each
 * part's own switches decide what it finally gets.
 */
#include "level/effects/colorize.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace Builder {

void Colorizable::Describe(Engine::Schema<Colorizable>& schema) {
  schema.Field("invert", &Colorizable::invert)
      .Field("tint", &Colorizable::tint)
      .Field("shade", &Colorizable::shade);
}

void Colorizable::SetColor(Engine::Color color) {
  if (HasImage()) *Paint() = color;
}

// Looked up at each call; a sprite wins over an image, and null means there is neither.
Engine::Color* Colorizable::Paint() const {
  if (const auto renderer = Get<Engine::SpriteRenderer>()) return &renderer->color;
  const auto image = Get<Engine::Image>();
  return image ? &image->color : nullptr;
}

void Colorize::Describe(Engine::Schema<Colorize>& schema) {
  schema.Operation("Color", static_cast<void (Colorize::*)(const std::string&)>(&Colorize::Color));
}

void Colorize::Color(Engine::Color color) {
  for (const auto& part : Object().GetAllInChildren<Colorizable>()) {
    // Inversion comes before shade: red 0.2, inverted with shade 0.5, becomes 0.8 and then 0.4.
    // Whatever the alpha was, it ends at 1.
    Engine::Color paint = part->invert ? Engine::Color{1 - color.r, 1 - color.g, 1 - color.b} : color;
    paint = paint * Engine::Color{part->shade, part->shade, part->shade};
    part->SetColor((part->tint ? paint * part->Color() : paint).WithAlpha(1));
  }
}

}  // namespace Builder
