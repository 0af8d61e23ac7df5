#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/paint/recent_cache.h"
#include "engine/render/text_style.h"

struct FT_LibraryRec_;

namespace Backend {

// One line of glyphs, measured in font sizes, so that it is the same at every size.
struct GlyphLine {
  struct Glyph {
    Engine::Font font;
    uint32_t index;
    float x;
  };

  float Width(float letterSpacing) const {
    return glyphs.empty() ? 0 : advance + letterSpacing * static_cast<float>(glyphs.size() - 1);
  }

  std::vector<Glyph> glyphs;
  float advance = 0;
};

// How much of each pixel is inked, in rows from the top.
struct Mask {
  glm::ivec2 size{0, 0};
  glm::ivec2 origin{0, 0};  // Where the line's baseline starts.
  std::vector<uint8_t> ink;
};

// The game's faces: turns UTF-8 into kerned glyphs, and glyphs into masks. A missing font file throws.
class Fonts {
 public:
  explicit Fonts(std::filesystem::path folder);
  ~Fonts();

  const GlyphLine& Shape(Engine::Font font, std::string_view text);
  // In font sizes.
  float CapHeight(Engine::Font font);

  // Lengths are pixels, but `letterSpacing` is in font sizes. Masks of one line, size and margin lie exactly
  // on top of each other, whatever their `outline`.
  Mask Ink(const GlyphLine& line, float size, float letterSpacing, int margin, float outline);

  void EndPicture() { lines.EndPicture(); }

 private:
  struct Face;
  Face& Open(Engine::Font font);

  std::filesystem::path folder;
  FT_LibraryRec_* library = nullptr;
  std::array<std::unique_ptr<Face>, 4> faces;
  RecentCache<std::pair<Engine::Font, std::string>, GlyphLine> lines{60};
};

}  // namespace Backend
