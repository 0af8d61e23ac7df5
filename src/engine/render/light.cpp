/*
 * Draws lights as additive glows, and darkness as a coarse map of alpha stretched over the screen.
 * Darkness goes through the roster of lights itself, so a live light lifts it even when a camera
 * leaves that light's glow out.
 */
#include "engine/render/light.h"

#include "engine/content/library.h"

namespace Engine {
namespace {

constexpr float GLOW_AT_FULL_INTENSITY = 0.5f;
constexpr float FULLY_LIT_SHARE = 0.45f;  // Of a light's range.
constexpr float SHADE_ROWS = 90;
constexpr float EVERYWHERE = 1e7f;

}  // namespace

Sprite GlowSprite() { return Content().FindSprite("engine/glow"); }

void Light::Describe(Schema<Light>& schema) {
  schema.Inherit<Renderer>()
      .Field("range", &Light::range, NotNegative())
      .Field("intensity", &Light::intensity);
}

void Light::Draw(const Pen& pen, const View&) {
  pen.Additive()
      .Tinted(WHITE.WithAlpha(intensity * GLOW_AT_FULL_INTENSITY))
      .DrawSprite(GlowSprite(), LocalBounds());
}

Darkness::Darkness() {
  color = {0.02f, 0.01f, 0.06f, 0.85f};
  sortingLayer = SortingLayer::Foreground;
}

// So wide that a camera's overlap test does not leave it out.
Rect Darkness::Bounds() const { return Rect::Around({}, Vec2(EVERYWHERE)); }

void Darkness::Draw(const Pen&, const View& view) {
  const Vec2 screen = view.list.size;
  // A screen of 1920 by 1080 gets 160 by 90 cells of 12 pixels.
  const glm::ivec2 cells = glm::ceil(screen * (SHADE_ROWS / screen.y));
  const Vec2 cell = screen / Vec2(cells);
  std::vector<float> dark(static_cast<size_t>(cells.x * cells.y), 1);

  for (const Light* light : Roster<Light>::All()) {
    if (!light->Live()) continue;
    const Vec3 centre = view.Project(light->Position());
    const float radius = light->Bounds().Size().y / 2 * view.PixelsPerUnit() / centre.z;
    // Drops a light behind the camera, whose depth is negative. Written this way round, it also
    // drops a radius that is not a number.
    if (!(radius > 0)) continue;
    const glm::ivec2 low = glm::clamp((Vec2(centre) - radius) / cell, Vec2(0), Vec2(cells));
    const glm::ivec2 high = glm::clamp((Vec2(centre) + radius) / cell + 1.0f, Vec2(0), Vec2(cells));
    for (int y = low.y; y < high.y; ++y) {
      for (int x = low.x; x < high.x; ++x) {
        const float distance = glm::distance((Vec2(x, y) + 0.5f) * cell, Vec2(centre)) / radius;
        // Multiplying makes the order of the lights irrelevant and cannot go below 0: two lights
        // that each leave half the dark leave a quarter together.
        dark[y * cells.x + x] *=
            1 - Clamp01(light->intensity) * SmoothStep(InverseLerp(1, FULLY_LIT_SHARE, distance));
      }
    }
  }

  // The quad keeps a pointer to the texture, so it has to be a member and not a local.
  shade.emplace(cells.x, cells.y);
  std::ranges::transform(dark, shade->Pixels().begin(),
                         [](float alpha) { return Texture::Pack(WHITE.WithAlpha(alpha)); });
  Pen::OnScreen(view.list).Tinted(color).DrawTexture(*shade, {{0, 0}, screen});
}

}  // namespace Engine
