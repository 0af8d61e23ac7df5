#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace Engine {

// A picture that code writes pixel by pixel. Changes show in the next picture drawn.
class Texture {
 public:
  Texture(int width, int height)
      : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

  int Width() const { return width; }
  int Height() const { return height; }

  // Counts from the bottom left, as the world does. A pixel outside the texture is ignored.
  void SetPixel(int x, int y, const Color& color) {
    if (x >= 0 && x < width && y >= 0 && y < height) pixels[(height - 1 - y) * width + x] = Pack(color);
  }

  // Rows from the top, as 0xAARRGGBB with the colour already multiplied by the alpha.
  std::span<uint32_t> Pixels() { return pixels; }
  std::span<const uint32_t> Pixels() const { return pixels; }

  static uint32_t Pack(const Color& color) {
    const auto byte = [](float value) { return static_cast<uint32_t>(Clamp01(value) * 255 + 0.5f); };
    return byte(color.a) << 24 | byte(color.r * color.a) << 16 | byte(color.g * color.a) << 8 |
           byte(color.b * color.a);
  }

 private:
  int width;
  int height;
  std::vector<uint32_t> pixels;
};

}  // namespace Engine
