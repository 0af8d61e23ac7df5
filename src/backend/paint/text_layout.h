#pragma once

#include <string>
#include <vector>

#include "backend/paint/fonts.h"
#include "engine/render/draw_list.h"

namespace Backend {

// A text broken into lines and placed in its box.
struct TextLayout {
  struct Line {
    std::string text;
    Engine::Vec2 start;  // Of its baseline.
    float width = 0;
  };

  float fontSize = 0;  // After shrinking.
  std::vector<Line> lines;
};

TextLayout LayOut(Fonts& fonts, const std::string& text, const Engine::TextStyle& style,
                  const Engine::Rect& box);

}  // namespace Backend
