#include "backend/paint/png.h"

#include <fmt/format.h>
#include <png.h>

#include <stdexcept>

namespace Backend {
namespace {

void Premultiply(std::vector<uint32_t>& pixels) {
  for (uint32_t& pixel : pixels) {
    const uint32_t alpha = pixel >> 24;
    const uint32_t weight = alpha + (alpha >> 7);
    const uint32_t redBlue = ((pixel & 0xff00ff) * weight) >> 8 & 0xff00ff;
    const uint32_t green = ((pixel & 0xff00) * weight) >> 8 & 0xff00;
    pixel = alpha << 24 | redBlue | green;
  }
}

void Check(int succeeded, const png_image& png, const char* verb, const std::filesystem::path& file) {
  if (!succeeded) throw std::runtime_error(fmt::format("Cannot {} {}: {}", verb, file.string(), png.message));
}

}  // namespace

Bitmap ReadPng(const std::filesystem::path& file) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  Check(png_image_begin_read_from_file(&png, file.c_str()), png, "read", file);
  png.format = PNG_FORMAT_BGRA;
  Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
  Check(png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr), png, "read", file);
  Premultiply(bitmap.pixels);
  return bitmap;
}

void WritePng(const std::filesystem::path& file, const Bitmap& opaque) {
  std::vector<uint8_t> bytes;
  bytes.reserve(opaque.pixels.size() * 3);
  for (const uint32_t pixel : opaque.pixels) {
    for (const int shift : {16, 8, 0}) bytes.push_back(static_cast<uint8_t>(pixel >> shift));
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = opaque.width;
  png.height = opaque.height;
  png.format = PNG_FORMAT_RGB;
  png.flags = PNG_IMAGE_FLAG_FAST;
  Check(png_image_write_to_file(&png, file.c_str(), 0, bytes.data(), 0, nullptr), png, "write", file);
}

}  // namespace Backend
