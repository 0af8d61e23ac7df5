/*
 * Paints a draw list in two steps: the calling thread turns the items into shapes in list order,
 * then the workers paint the picture band by band from those shapes. The shapes keep pointers to
 * pictures held by the texture map, the sprite cache and the typesetter, so both of the latter are
 * told that the picture has ended only after the bands. Saving runs the same steps on a bitmap of
 * the list's size.
 */
#include "backend/paint/painter.h"

#include <algorithm>

#include "backend/paint/band.h"
#include "backend/paint/png.h"
#include "engine/content/library.h"
#include "engine/render/view.h"

namespace Backend {
namespace {

constexpr int PIXELS_PER_THREAD = 400'000;

}  // namespace

Painter::Painter() : sprites(workers), typesetter(Engine::Content().Folder() / "fonts") {}

void Painter::Prepare(std::span<const Engine::Sprite> sceneSprites, glm::ivec2 pictureSize) {
  const float pixelsPerUnit = Engine::PixelsPerUnit(pictureSize);
  sprites.KeepOnly(sceneSprites, pixelsPerUnit);
  sprites.LoadLater(sceneSprites, pixelsPerUnit);
}

void Painter::Paint(const Engine::DrawList& list, const Surface& target) {
  GatherShapes(list);

  const uint32_t background = Engine::Texture::Pack(list.background) | 0xff000000;
  const int bands = (target.height + BAND_ROWS - 1) / BAND_ROWS;
  workers.ForEach(bands, target.width * target.height / PIXELS_PER_THREAD,
                  [&](int band) { PaintBand(shapes, background, target, band * BAND_ROWS); });

  typesetter.EndPicture();
  sprites.EndPicture();
}

void Painter::Save(const Engine::DrawList& list, const std::filesystem::path& png) {
  Bitmap bitmap(list.size.x, list.size.y);
  Paint(list, bitmap.Target());
  WritePng(png, bitmap);
}

void Painter::GatherShapes(const Engine::DrawList& list) {
  std::vector<Engine::Sprite> shown;
  for (const auto& item : list.items) {
    if (const auto* quad = std::get_if<Engine::Quad>(&item)) shown.push_back(quad->sprite);
  }
  // One call loads the sprites together, before the loop below asks for them one by one.
  sprites.Load(shown, Engine::PixelsPerUnit(list.size));

  shapes.clear();
  textures.clear();
  const auto add = [&](const Engine::Quad& quad) {
    const auto shape = Shape::From(quad, list.size);
    // The pointer holds only until the next shape is added, since the vector may move its contents
    // as it grows.
    return shape ? &shapes.emplace_back(*shape) : nullptr;
  };
  const Typesetter::Emit addLettering = [&](const Engine::Quad& quad, Mipmap& lettering) {
    if (Shape* shape = add(quad)) shape->Show(lettering);
  };

  for (const auto& item : list.items) {
    if (const auto* run = std::get_if<Engine::TextRun>(&item)) {
      typesetter.Set(*run, addLettering);
      continue;
    }
    const auto& quad = std::get<Engine::Quad>(item);
    Shape* shape = add(quad);
    if (shape && quad.texture) {
      const Engine::Texture& texture = *quad.texture;
      const Pixels pixels{texture.Pixels().data(), texture.Width(), texture.Height(), texture.Width()};
      // Quads with the same texture share one mipmap. A map's entries stay where they are as
      // others join, so the pointers in earlier shapes hold.
      shape->Show(textures.try_emplace(&texture, pixels).first->second);
    } else if (shape && quad.sprite) {
      shape->Show(sprites.Get(quad.sprite, shape->PixelsAcrossPicture()));
    }
  }
}

}  // namespace Backend
