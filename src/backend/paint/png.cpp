/*
 * Reads PNGs into premultiplied 0xAARRGGBB pixels and writes opaque pictures as RGB. The
 * constructor of the banded reader walks the file's chunks and settles on one of three routes:
 * inflate each band on demand, inflate all rows at once, or have libpng decode the whole picture.
 * `Decode` tells the route from whether `whole` has pixels and whether `starts` is empty. On the
 * first two routes it unfilters the rows in place and converts them, with one inflater and its
 * buffers to each thread.
 */
#include "backend/paint/png.h"

#include <fmt/format.h>
#include <libdeflate.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <tuple>

namespace Backend {
namespace {

constexpr uint8_t SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// The weight runs from 0 to 256 rather than 255, so that a shift can stand in for a division and
// opaque pixels come out unchanged. With alpha 128 the weight is 129, and a channel of 200 becomes
// 200 * 129 >> 8 = 100. Red and blue share one multiplication: blue reaches at most 255 * 256 =
// 65280, which stays below red's bits.
uint32_t Premultiplied(uint32_t pixel) {
  const uint32_t alpha = pixel >> 24;
  const uint32_t weight = alpha + (alpha >> 7);
  const uint32_t redBlue = ((pixel & 0xff00ff) * weight) >> 8 & 0xff00ff;
  const uint32_t green = ((pixel & 0xff00) * weight) >> 8 & 0xff00;
  return alpha << 24 | redBlue | green;
}

void Premultiply(std::vector<uint32_t>& pixels) {
  for (uint32_t& pixel : pixels) pixel = Premultiplied(pixel);
}

// Widened to unsigned first, as a byte promoted to int could run into the sign bit when shifted by
// 24.
uint32_t BigEndian(const uint8_t* bytes) {
  return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

// A pixel's channels, with room to add them up, in lanes of the width that every x86-64 has.
using Bytes [[gnu::vector_size(8)]] = uint8_t;
using Lanes [[gnu::vector_size(16)]] = int16_t;

// Copies just the texel's own bytes, so that the last RGB texel of a row reads nothing past it;
// the other lanes are zero.
template <int CHANNELS>
Lanes Load(const uint8_t* texel) {
  Bytes bytes{};
  std::memcpy(&bytes, texel, CHANNELS);
  return __builtin_convertvector(bytes, Lanes);
}

template <int CHANNELS>
void Store(uint8_t* texel, Lanes lanes) {
  const Bytes bytes = __builtin_convertvector(lanes, Bytes);
  std::memcpy(texel, &bytes, CHANNELS);
}

// The shift gives -1 for negative lanes and 0 for the rest. For -5, the exclusive or gives 4, and
// subtracting -1 gives 5.
Lanes Abs(Lanes lanes) {
  const Lanes sign = lanes >> 15;
  return (lanes ^ sign) - sign;
}

// Each lane of the mask must be all ones or all zeros, which is what comparing vectors yields.
Lanes Choose(Lanes mask, Lanes chosen, Lanes otherwise) { return (chosen & mask) | (otherwise & ~mask); }

// Undoes a row's filter, given the row above as it was before filtering, a pixel at a time.
template <int CHANNELS>
void Unfilter(uint8_t filter, uint8_t* row, const uint8_t* above, int length) {
  // PNG counts the pixels before a row's first as zero.
  Lanes left{}, upLeft{};
  switch (filter) {
    case 0:
      return;
    case 1:
      // Filters add modulo 256, so the mask wraps each lane: 200 + 100 = 300 becomes 44. `left`
      // must hold the finished pixel, since the next one builds on it.
      for (int i = 0; i < length; i += CHANNELS)
        Store<CHANNELS>(row + i, left = (Load<CHANNELS>(row + i) + left) & 0xff);
      return;
    case 2:
      for (int i = 0; i < length; ++i) row[i] += above[i];
      return;
    case 3:
      for (int i = 0; i < length; i += CHANNELS) {
        // The lanes are 16 bits wide, so the sum of two channels, up to 510, keeps its top bit
        // until it is halved.
        left = (Load<CHANNELS>(row + i) + ((left + Load<CHANNELS>(above + i)) >> 1)) & 0xff;
        Store<CHANNELS>(row + i, left);
      }
      return;
    case 4:
      for (int i = 0; i < length; i += CHANNELS) {
        // How far a guess of left + up - upLeft lies from each of the three.
        const Lanes up = Load<CHANNELS>(above + i);
        // With left 10, up 20 and upLeft 12 the guess is 18, and the distances are 8, 2 and 6, so
        // up is chosen.
        const Lanes fromLeft = Abs(up - upLeft), fromUp = Abs(left - upLeft),
                    fromUpLeft = Abs(up + left - 2 * upLeft);
        // Ties go to left first and then to up. PNG fixes this order, and any other would decode
        // wrong colours.
        const Lanes nearest = Choose((fromLeft <= fromUp) & (fromLeft <= fromUpLeft), left,
                                     Choose(fromUp <= fromUpLeft, up, upLeft));
        Store<CHANNELS>(row + i, left = (Load<CHANNELS>(row + i) + nearest) & 0xff);
        upLeft = up;
      }
      return;
  }
  // `Decode` catches this and adds the file and the row where the band begins.
  throw std::invalid_argument(fmt::format("an unknown filter, {}", filter));
}

template <int CHANNELS>
void Convert(const uint8_t* texels, uint32_t* pixels, int width) {
  for (int x = 0; x < width; ++x, texels += CHANNELS) {
    const uint32_t alpha = CHANNELS == 4 ? texels[3] : 0xff;
    pixels[x] = Premultiplied(alpha << 24 | uint32_t{texels[0]} << 16 | uint32_t{texels[1]} << 8 | texels[2]);
  }
}

// RGBA bytes are ABGR words: only red and blue change places, which vectorises.
template <>
void Convert<4>(const uint8_t* texels, uint32_t* pixels, int width) {
  for (int x = 0; x < width; ++x) {
    uint32_t texel;
    std::memcpy(&texel, texels + x * 4, sizeof texel);
    // The bytes 11 22 33 ff load as 0xff332211 and leave as 0xff112233 before premultiplying.
    pixels[x] = Premultiplied((texel & 0xff00ff00) | (texel & 0xff) << 16 | (texel >> 16 & 0xff));
  }
}

// Every filtered row is one byte longer than its texels, for the filter in front. Unfiltering
// overwrites the input, so the same rows cannot go through twice.
template <int CHANNELS>
void DecodeRows(uint8_t* filtered, const Surface& into) {
  const int length = into.width * CHANNELS;
  const std::vector<uint8_t> zeros(length);  // Above a band: its first row needs none.
  const uint8_t* above = zeros.data();
  for (int y = 0; y < into.height; ++y, filtered += length + 1) {
    Unfilter<CHANNELS>(filtered[0], filtered + 1, above, length);
    // The row just unfiltered becomes the one above the next, so this assignment must follow the
    // unfiltering.
    Convert<CHANNELS>(above = filtered + 1, into.Row(y), into.width);
  }
}

// One to a thread, kept with its buffers so that each band does not fault in fresh pages.
struct Inflater {
  std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> decompressor{
      libdeflate_alloc_decompressor(), libdeflate_free_decompressor};
  std::vector<uint8_t> input, output;
};

Inflater& ThreadInflater() {
  thread_local Inflater inflater;
  if (!inflater.decompressor) throw std::bad_alloc();
  return inflater;
}

// libpng's simplified calls return zero on failure and leave the reason in the image's message.
void Check(int succeeded, const png_image& png, const char* verb, const std::filesystem::path& file) {
  if (!succeeded) throw std::runtime_error(fmt::format("Cannot {} {}: {}", verb, file.string(), png.message));
}

}  // namespace

Bitmap ReadPng(const std::filesystem::path& file) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  Check(png_image_begin_read_from_file(&png, file.c_str()), png, "read", file);
  // On a little-endian machine, bytes in the order blue, green, red, alpha form 0xAARRGGBB words.
  png.format = PNG_FORMAT_BGRA;
  Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
  Check(png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr), png, "read", file);
  Premultiply(bitmap.pixels);
  return bitmap;
}

BandedPng::BandedPng(std::filesystem::path path) : file(std::move(path)) {
  std::ifstream stream(file, std::ios::binary | std::ios::ate);
  // A file that did not open reports -1. That becomes an empty buffer here, and the check of the
  // stream below then throws.
  std::vector<uint8_t> bytes(static_cast<size_t>(std::max<std::streamoff>(stream.tellg(), 0)));
  stream.seekg(0).read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!stream || bytes.size() < sizeof SIGNATURE || std::memcmp(bytes.data(), SIGNATURE, sizeof SIGNATURE))
    Fail("it is not a PNG");

  int depth = 0, colour = 0, interlaced = 0;
  // A chunk takes 12 bytes besides its body: length, kind and checksum. The loop's condition also
  // keeps the subtraction below from wrapping under zero.
  for (size_t at = sizeof SIGNATURE; at + 12 <= bytes.size();) {
    const uint32_t length = BigEndian(&bytes[at]);
    if (length > bytes.size() - at - 12) Fail("it is cut short");
    const std::string_view kind(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
    const uint8_t* body = &bytes[at + 8];
    if (kind == "IHDR" && length >= 13) {
      // Capped while still unsigned, so that a huge value cannot turn negative as an int.
      width = static_cast<int>(std::min<uint32_t>(BigEndian(body), PNG_USER_WIDTH_MAX));
      height = static_cast<int>(std::min<uint32_t>(BigEndian(body + 4), PNG_USER_HEIGHT_MAX));
      std::tie(depth, colour, interlaced) = std::tuple(body[8], body[9], body[12]);
    } else if (kind == "baNd" && length >= 4) {
      // The chunk holds the rows per band, then one start for each band: a body of 12 bytes gives
      // two starts.
      rowsPerBand = static_cast<int>(std::min<uint32_t>(BigEndian(body), PNG_USER_HEIGHT_MAX));
      for (uint32_t word = 4; word + 4 <= length; word += 4) starts.push_back(BigEndian(body + word));
    } else if (kind == "IDAT") {
      // The compressed stream may be split over several chunks, and the starts count from the
      // beginning of the joined data.
      data.insert(data.end(), body, body + length);
    }
    at += length + 12;
  }

  // Palettes, greys, other depths and interlacing are left to libpng. The result counts as one
  // band as high as the picture.
  if (depth != 8 || (colour != PNG_COLOR_TYPE_RGB && colour != PNG_COLOR_TYPE_RGBA) || interlaced) {
    whole = ReadPng(file);
    std::tie(width, height, rowsPerBand) = std::tuple(whole.width, whole.height, whole.height);
    return;
  }
  if (width < 1 || height < 1) Fail("it has no pixels");
  // `Bands` divides by this, so it must be above zero before the check below.
  if (rowsPerBand < 1) rowsPerBand = height;
  channels = colour == PNG_COLOR_TYPE_RGBA ? 4 : 3;
  // The starts are used only if there is one for each band, in order and inside the data. The
  // first must leave room for the two-byte zlib header, which raw inflating has to skip.
  if (starts.size() == static_cast<size_t>(Bands()) && starts.front() >= 2 &&
      std::ranges::is_sorted(starts) && starts.back() <= data.size())
    return;

  // An empty list is what sends `Decode` to the rows inflated here.
  starts.clear();
  const size_t size = RowBytes() * height;
  filtered.reset(new uint8_t[size]);  // Not cleared: it is all written over.
  size_t inflated = 0;
  if (libdeflate_zlib_decompress(ThreadInflater().decompressor.get(), data.data(), data.size(),
                                 filtered.get(), size, &inflated) != LIBDEFLATE_SUCCESS ||
      inflated != size)
    Fail("its image data is damaged");
  data = {};
}

void BandedPng::Decode(int band, const Surface& into) {
  const int top = TopOf(band);
  if (!whole.pixels.empty()) {
    for (int y = 0; y < into.height; ++y) std::copy_n(whole.View().Row(top + y), width, into.Row(y));
    return;
  }

  uint8_t* rows = nullptr;
  if (starts.empty()) {
    // Bands are separate stretches of this buffer, so threads can unfilter different ones in place
    // at the same time.
    rows = filtered.get() + RowBytes() * top;
  } else {
    // The baker ends each band with an empty block that is not the last: one that is lets it inflate alone.
    constexpr uint8_t LAST_EMPTY_BLOCK[] = {0x03, 0x00};
    Inflater& inflater = ThreadInflater();
    // The last band has no next start and takes the rest of the data.
    const size_t end = band + 1 < Bands() ? starts[band + 1] : data.size();
    inflater.input.assign(data.begin() + starts[band], data.begin() + static_cast<ptrdiff_t>(end));
    inflater.input.insert(inflater.input.end(), std::begin(LAST_EMPTY_BLOCK), std::end(LAST_EMPTY_BLOCK));
    const size_t size = RowBytes() * RowsOf(band);
    inflater.output.resize(size);
    size_t inflated = 0;
    if (libdeflate_deflate_decompress(inflater.decompressor.get(), inflater.input.data(),
                                      inflater.input.size(), inflater.output.data(), size,
                                      &inflated) != LIBDEFLATE_SUCCESS ||
        inflated != size)
      Fail(fmt::format("the image data of its rows from {} is damaged", top));
    rows = inflater.output.data();
  }
  try {
    channels == 4 ? DecodeRows<4>(rows, into) : DecodeRows<3>(rows, into);
  } catch (const std::invalid_argument& problem) {
    Fail(fmt::format("from row {} it has {}", top, problem.what()));
  }
}

void BandedPng::Fail(std::string_view problem) const {
  throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), problem));
}

// Alpha is dropped, not divided out, so the colours are right only for opaque pixels. 0xff112233
// is written as 11 22 33.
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
