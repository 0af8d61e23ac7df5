/*
 * Shapes text with HarfBuzz and draws its glyphs with FreeType into 8-bit masks. Shape turns a
 * string into a cached line measured in font sizes. Ink places such a line at a pixel size, finds
 * its bounds and renders it through AddInk, adding a fattened copy if an outline is wanted. Both
 * get their faces from Open, which loads each on first use and keeps it.
 */
#include "backend/paint/fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Backend {
namespace {

using Engine::Font;

// Indexed by the value of Font, so the order must follow that enum.
constexpr std::array FACE_FILES{"bold.font", "body.font", "script.font", "computer.font"};
constexpr Font FALLBACK = Font::Computer;  // It alone has arrows, notes and hearts.
constexpr float SUBPIXELS = 64;

template <class T, auto RELEASE>
using Owned = std::unique_ptr<T, decltype([](T* object) { RELEASE(object); })>;

FT_Pos Subpixels(float pixels) { return std::lround(pixels * SUBPIXELS); }

// The cast holds for outline glyphs only, which is why Ink loads with FT_LOAD_NO_BITMAP.
FT_Outline& OutlineOf(FT_Glyph glyph) { return reinterpret_cast<FT_OutlineGlyph>(glyph)->outline; }

void AddInk(FT_Library library, FT_Outline& outline, Mask& mask) {
  FT_Raster_Params params{};
  params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
  // FreeType measures from the baseline with y upwards. A mask of 20 by 12 with its origin at (3,
  // 9) clips x to -3..17 and y to -3..9, and y = 8 lands in row 0.
  params.clip_box = {-mask.origin.x, mask.origin.y - mask.size.y, mask.size.x - mask.origin.x, mask.origin.y};
  params.user = &mask;
  params.gray_spans = [](int y, int count, const FT_Span* spans, void* user) {
    Mask& target = *static_cast<Mask*>(user);
    uint8_t* row = &target.ink[(target.origin.y - 1 - y) * target.size.x];
    for (const FT_Span* span = spans; span != spans + count; ++span) {
      uint8_t* first = row + target.origin.x + span->x;
      // Keeping the larger value merges overlapping glyphs and outlines without overflow.
      std::transform(first, first + span->len, first,
                     [&](uint8_t ink) { return std::max(ink, span->coverage); });
    }
  };
  FT_Outline_Render(library, &outline, &params);
}

}  // namespace

struct Fonts::Face {
  // The handles are null until Open fills them, and both libraries accept that, so a face that
  // failed to load can be destroyed too.
  ~Face() {
    hb_font_destroy(shaper);
    FT_Done_Face(outlines);
  }

  FT_Face outlines = nullptr;
  hb_font_t* shaper = nullptr;
  float unitsPerSize = 1;
  float capHeight = 0;
};

Fonts::Fonts(std::filesystem::path folder) : folder(std::move(folder)) { FT_Init_FreeType(&library); }

Fonts::~Fonts() {
  // FT_Done_FreeType frees faces that are still open, and the members would then free them again.
  for (auto& face : faces) face.reset();
  FT_Done_FreeType(library);
}

Fonts::Face& Fonts::Open(Font font) {
  auto& slot = faces[static_cast<size_t>(font)];
  if (slot) return *slot;

  const std::filesystem::path file = folder / FACE_FILES[static_cast<size_t>(font)];
  auto face = std::make_unique<Face>();
  if (FT_New_Face(library, file.c_str(), 0, &face->outlines))
    throw std::runtime_error("Cannot read " + file.string());
  // The font keeps references to the tables, and they to the bytes, so both local owners may go.
  const Owned<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(file.c_str()));
  const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(bytes.get(), 0));
  face->shaper = hb_font_create(tables.get());
  face->unitsPerSize = face->outlines->units_per_EM;
  FT_Load_Char(face->outlines, 'H', FT_LOAD_NO_SCALE);
  face->capHeight = static_cast<float>(face->outlines->glyph->metrics.horiBearingY) / face->unitsPerSize;
  // Stored only when complete, so after a failure the next call tries again.
  slot = std::move(face);
  return *slot;
}

float Fonts::CapHeight(Font font) { return Open(font).capHeight; }

const GlyphLine& Fonts::Shape(Font font, std::string_view text) {
  return lines.Get({font, std::string(text)}, [&] {
    const Face& face = Open(font);
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_guess_segment_properties(buffer.get());
    // Ligatures would break letter spacing and the columns of a table.
    const hb_feature_t noLigatures{hb_tag_from_string("liga", -1), 0, 0, ~0u};
    hb_shape(face.shaper, buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    GlyphLine line;
    for (unsigned i = 0; i < count; ++i) {
      // Glyph 0 means that the face lacks the character. If a three-byte arrow stands between A
      // and B, the clusters are 0, 1 and 4, so bytes 1 to 3 are shaped again in FALLBACK. That
      // face keeps its own glyph 0, which ends the recursion.
      if (glyphs[i].codepoint == 0 && font != FALLBACK) {
        const size_t end = i + 1 < count ? glyphs[i + 1].cluster : text.size();
        const GlyphLine& spare = Shape(FALLBACK, text.substr(glyphs[i].cluster, end - glyphs[i].cluster));
        for (const auto& glyph : spare.glyphs)
          line.glyphs.push_back({FALLBACK, glyph.index, line.advance + glyph.x});
        line.advance += spare.advance;
        continue;
      }
      line.glyphs.push_back(
          {font, glyphs[i].codepoint, line.advance + places[i].x_offset / face.unitsPerSize});
      // HarfBuzz answers in the face's units: an advance of 600 at 1000 units is 0.6 font sizes.
      line.advance += places[i].x_advance / face.unitsPerSize;
    }
    return line;
  });
}

Mask Fonts::Ink(const GlyphLine& line, float size, float letterSpacing, int margin, float outline) {
  using OwnedGlyph = Owned<FT_GlyphRec_, FT_Done_Glyph>;
  std::vector<OwnedGlyph> placed;
  // Starts as an empty box on the baseline, so a line without glyphs gives a mask of twice the
  // margin each way.
  FT_BBox bounds{};
  float spacing = 0;
  for (const auto& [font, index, x] : line.glyphs) {
    FT_Face face = Open(font).outlines;
    // At size 20 and spacing 0.1, a third glyph at x = 1.2 goes to (1.2 + 0.2) * 20 = 28 pixels.
    const FT_Pos left = Subpixels((x + spacing) * size);
    spacing += letterSpacing;
    FT_Size_RequestRec request{FT_SIZE_REQUEST_TYPE_NOMINAL, 0, Subpixels(size), 0, 0};
    FT_Glyph glyph = nullptr;
    if (FT_Request_Size(face, &request) ||
        FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face->glyph, &glyph)) {
      continue;
    }
    placed.emplace_back(glyph);
    FT_Outline_Translate(&OutlineOf(glyph), left, 0);
    FT_BBox box;
    FT_Glyph_Get_CBox(glyph, FT_GLYPH_BBOX_PIXELS, &box);
    bounds = {std::min(bounds.xMin, box.xMin), std::min(bounds.yMin, box.yMin),
              std::max(bounds.xMax, box.xMax), std::max(bounds.yMax, box.yMax)};
  }

  Mask mask;
  // The bounds leave out the outline, so a stroke wider than the margin is clipped. Bounds of
  // -1..30 by -4..15 and a margin of 3 give an origin of (4, 18) and a size of 37 by 25.
  mask.origin = glm::ivec2(-bounds.xMin, bounds.yMax) + margin;
  mask.size = glm::ivec2(bounds.xMax - bounds.xMin, bounds.yMax - bounds.yMin) + 2 * margin;
  mask.ink.resize(static_cast<size_t>(mask.size.x) * mask.size.y);
  for (const OwnedGlyph& glyph : placed) AddInk(library, OutlineOf(glyph.get()), mask);
  if (outline <= 0) return mask;

  FT_Stroker stroker = nullptr;
  FT_Stroker_New(library, &stroker);
  const Owned<FT_StrokerRec_, FT_Stroker_Done> ownedStroker(stroker);
  FT_Stroker_Set(stroker, Subpixels(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  for (const OwnedGlyph& glyph : placed) {
    FT_Glyph fattened = glyph.get();
    // On failure the pointer is still the glyph that the placed list owns, and taking it over
    // would free it twice. On success it is a new glyph, as the last argument keeps the original.
    if (FT_Glyph_StrokeBorder(&fattened, stroker, false, false)) continue;
    const OwnedGlyph owned(fattened);
    AddInk(library, OutlineOf(fattened), mask);
  }
  return mask;
}

}  // namespace Backend
