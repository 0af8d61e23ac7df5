#pragma once

#include <filesystem>
#include <vector>

#include "backend/paint/image.h"

namespace Backend {

// Premultiplied pixels with their own memory.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

  Surface Target() { return {pixels.data(), width, height, width}; }
  Pixels View() const { return {pixels.data(), width, height, width}; }

  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

// Both throw std::runtime_error, naming the file.
Bitmap ReadPng(const std::filesystem::path& file);
void WritePng(const std::filesystem::path& file, const Bitmap& opaque);

}  // namespace Backend
