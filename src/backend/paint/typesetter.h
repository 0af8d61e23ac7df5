#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "backend/paint/fonts.h"
#include "backend/paint/image.h"
#include "backend/paint/recent_cache.h"
#include "engine/render/draw_list.h"

namespace Backend {

// Turns texts into quads of white lettering, inked at the size at which they appear and tinted by the quad.
class Typesetter {
 public:
  using Emit = std::function<void(const Engine::Quad&, Mipmap&)>;

  explicit Typesetter(std::filesystem::path fontFolder) : fonts(std::move(fontFolder)) {}

  // The pictures handed to `emit` last until `EndPicture`.
  void Set(const Engine::TextRun& run, const Emit& emit);
  void EndPicture();

 private:
  // Lengths are pixels, but `letterSpacing` is in font sizes.
  struct Inking {
    std::string text;
    Engine::Font font;
    float size, letterSpacing, outline, glow;
    auto operator<=>(const Inking&) const = default;
  };
  struct Lettering {
    glm::ivec2 size, origin;
    Mipmap fill;
    std::optional<Mipmap> outline, glow;
  };

  bool HoldsItsSize(const std::string& text, float size);
  Lettering Ink(const Inking& inking);

  Fonts fonts;
  RecentCache<Inking, Lettering> letterings{20};
  std::set<std::pair<std::string, float>> sizesNow, sizesBefore;
};

}  // namespace Backend
