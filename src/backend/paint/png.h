#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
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

// A PNG whose rows the baker cut into bands that inflate and unfilter on their own, so that several cores can
// share one picture and a sprite needs only the rows it lies in. Any other 8-bit RGB or RGBA PNG is one band.
class BandedPng {
 public:
  // Reads the file; one that has no bands of its own is inflated here. This and `Decode` throw
  // std::runtime_error, naming the file.
  explicit BandedPng(std::filesystem::path file);

  int Width() const { return width; }
  int Height() const { return height; }
  int Bands() const { return (height + rowsPerBand - 1) / rowsPerBand; }
  int BandOf(int row) const { return row / rowsPerBand; }
  int TopOf(int band) const { return band * rowsPerBand; }
  int RowsOf(int band) const { return std::min(rowsPerBand, height - TopOf(band)); }
  // Into exactly the band's rows, premultiplied. Different bands may decode at once, each once.
  void Decode(int band, const Surface& rows);

 private:
  [[noreturn]] void Fail(std::string_view problem) const;
  size_t RowBytes() const { return static_cast<size_t>(width) * channels + 1; }

  std::filesystem::path file;
  int width = 0;
  int height = 0;
  int channels = 0;
  int rowsPerBand = 0;
  std::vector<uint8_t> data;            // The image data, compressed.
  std::vector<uint32_t> starts;         // Where each band begins in it, when they inflate on their own.
  std::unique_ptr<uint8_t[]> filtered;  // Each row with its filter first, when the bands inflate together.
  Bitmap whole;                         // Decoded at once, when the PNG is of a kind that has no bands.
};

}  // namespace Backend
