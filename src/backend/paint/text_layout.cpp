/*
 * Breaks text into lines and places them in a box, with y growing upwards. It lays out every line
 * at the current font size, and if the result does not fit and the style allows it, starts again
 * at a smaller one. Positions are set only once the size is settled, since line widths and count
 * depend on it.
 */
#include "backend/paint/text_layout.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace Backend {
namespace {

constexpr float SHRINK_STEP = 0.95f;
// At 0.95 a step, the size passes below this share after 24 steps, at about 0.29.
constexpr float SMALLEST_SHARE = 0.3f;

// Keeps the blanks inside a line, since tables are spaced with them.
void Wrap(std::string_view paragraph, float room, auto widthOf, std::vector<TextLayout::Line>& lines) {
  // Runs at least once, so an empty paragraph still takes up a line.
  do {
    size_t end = paragraph.size();
    if (widthOf(paragraph) > room) {
      // Skips blanks from `from` and then runs to the end of the word after them, or of the
      // paragraph.
      const auto wordEnd = [&](size_t from) {
        return std::min(paragraph.find(' ', paragraph.find_first_not_of(' ', from)), paragraph.size());
      };
      // The first word is taken even if it is too wide, so every round makes progress.
      end = wordEnd(0);
      while (end < paragraph.size() && widthOf(paragraph.substr(0, wordEnd(end))) <= room) end = wordEnd(end);
    }
    const std::string_view line = paragraph.substr(0, end);
    lines.push_back({std::string(line), {}, widthOf(line)});
    // Drops the blanks at the break, which would otherwise indent the next line.
    paragraph.remove_prefix(std::min(paragraph.find_first_not_of(' ', end), paragraph.size()));
  } while (!paragraph.empty());
}

// How much of the spare room goes before the text: none, half or all.
float Leading(auto alignment) { return static_cast<float>(alignment) / 2; }

}  // namespace

TextLayout LayOut(Fonts& fonts, const std::string& text, const Engine::TextStyle& style,
                  const Engine::Rect& box) {
  constexpr float ENDLESS = std::numeric_limits<float>::infinity();
  const Engine::Vec2 size = box.max - box.min;
  // A side of zero or less sets no limit.
  const Engine::Vec2 room(size.x > 0 ? size.x : ENDLESS, size.y > 0 ? size.y : ENDLESS);

  TextLayout layout{style.fontSize, {}};
  const auto widthOf = [&](std::string_view line) {
    // Letter spacing is passed as a share of the font size, so it shrinks along: 2 at size 20
    // becomes 1.9 at 19.
    return fonts.Shape(style.font, line).Width(style.letterSpacing / style.fontSize) * layout.fontSize;
  };
  for (;; layout.fontSize *= SHRINK_STEP) {
    layout.lines.clear();
    // Reaching `text.size()` gives empty text, or text after a final newline, a line of its own.
    // So there is always a line, and the count less one below cannot wrap around.
    for (size_t start = 0, end = 0; start <= text.size(); start = end + 1) {
      end = std::min(text.find('\n', start), text.size());
      Wrap(std::string_view(text).substr(start, end - start), style.wrap ? room.x : ENDLESS, widthOf,
           layout.lines);
    }
    // Three lines at size 20 with spacing 1.5 are 20 * (1 + 1.5 * 2) = 80 high.
    const float height =
        layout.fontSize * (1 + style.lineSpacing * static_cast<float>(layout.lines.size() - 1));
    const bool fits = height <= room.y && std::ranges::all_of(layout.lines, [&](const auto& line) {
                        return line.width <= room.x;
                      });
    if (fits || !style.shrink || layout.fontSize <= style.fontSize * SMALLEST_SHARE) break;
  }

  // Capitals are centred on their line, as the eye expects, whatever the font says about its ascent.
  const float lineHeight = layout.fontSize * style.lineSpacing;
  // Negative when the lines are taller than the box, in which case the alignment shares out the
  // overflow.
  const float spare = size.y - lineHeight * static_cast<float>(layout.lines.size());
  float baseline = box.max.y - spare * Leading(style.verticalAlign) -
                   (lineHeight + fonts.CapHeight(style.font) * layout.fontSize) / 2;
  for (TextLayout::Line& line : layout.lines) {
    line.start = {box.min.x + (size.x - line.width) * Leading(style.align), baseline};
    baseline -= lineHeight;
  }
  return layout;
}

}  // namespace Backend
