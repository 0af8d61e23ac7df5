#pragma once

#include "engine/base/math.h"

namespace Engine {

enum class Font { Bold, Body, Script, Computer };
enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// How a text is set in its box. Lengths are in the box's units.
struct TextStyle {
  Font font = Font::Bold;
  float fontSize = 48;
  float lineSpacing = 1.15f;
  float letterSpacing = 0;
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = true;    // A box with no width never wraps.
  bool shrink = true;  // Lowers the size until the text fits its box.

  float outline = 0;
  Color outlineColor{0.08f, 0.03f, 0.18f, 1};
  Vec2 shadow{0, 0};
  Color shadowColor{0.08f, 0.03f, 0.18f, 0.7f};
  float glow = 0;
  Color glowColor{1, 0.18f, 0.59f, 1};
};

}  // namespace Engine
