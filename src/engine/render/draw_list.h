#pragma once

#include <array>
#include <cstdint>
#include <glm/mat3x3.hpp>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/math.h"
#include "engine/content/assets.h"
#include "engine/render/text_style.h"
#include "engine/render/texture.h"

namespace Engine {

enum class Blend { Normal, Additive };

struct Corner {
  Vec2 position;  // Pixels from the picture's top left.
  Vec2 uv;        // 0 to 1 across the quad's window, from its top left.
  Color color;
  float depth = 1;  // Differs between corners only in perspective.
};

// A flat convex shape of four corners, in order around it; a triangle repeats its last.
struct Quad {
  std::array<Corner, 4> corners;
  Sprite sprite = nullptr;  // With neither sprite nor texture the quad is plain colour.
  const Texture* texture = nullptr;
  Rect window{{0, 0}, {1, 1}};  // The piece of the picture that is shown, from its top left.
  bool repeatX = false;
  bool repeatY = false;
  uint8_t joins = 0;  // Bit n: the edge from corner n meets another quad, so it must not be smoothed.
  bool thin = false;  // Smooths level and upright edges too, which otherwise keep to whole pixels.
  Blend blend = Blend::Normal;
  Rect clip;
};

// A text still to be laid out, so that it can be set at the size at which it lands on the screen.
struct TextRun {
  std::string text;
  TextStyle style;
  Rect box;
  glm::mat3 toScreen{1};  // From the box's plane, y up, to homogeneous pixels.
  Color color;
  bool onPixelGrid = false;  // Sharpest, but it would shiver on something that scrolls.
  Rect clip;
};

// One picture as plain data, back to front. `Pen` is the easy way to add to it.
struct DrawList {
  explicit DrawList(glm::ivec2 size) : size(size), clip{{0, 0}, Vec2(size)} {}

  void Add(Quad quad) {
    quad.clip = clip;
    items.emplace_back(std::move(quad));
  }
  void Add(TextRun run) {
    run.clip = clip;
    items.emplace_back(std::move(run));
  }

  glm::ivec2 size;
  Rect clip;  // Pixels; holds for what is added from now on.
  Color background = BLACK;
  std::vector<std::variant<Quad, TextRun>> items;
};

}  // namespace Engine
