/*
 * Checks that a sprite gives the same pixels whether it is decoded ahead, on demand or band by
 * band, and that damaged PNGs are reported by file name. The cache tests queue art with LoadLater,
 * close a picture with EndPicture and wait with FinishLoading before they read everything back
 * with Get. Their reference comes from a second cache that loads the whole span at once. The band
 * tests hold BandedPng against ReadPng, which decodes the whole file.
 */
#include "backend/paint/sprite_cache.h"

#include <fstream>

#include "backend/paint/png.h"
#include "engine/content/library.h"
#include "support/scene_test.h"
#include "support/temporary_folder.h"

namespace {

using Backend::BandedPng;
using Backend::Bitmap;
using Backend::SpriteCache;
using Engine::Content;
using Engine::Sprite;
using testing::HasSubstr;

constexpr float PIXELS_PER_UNIT = 0.5f;  // Small enough that the menu's backdrop is reduced.

// Copies row by row through Row(y), so the result holds exactly width * height pixels, whatever
// lies between rows in memory, and two results can be compared with ==.
std::vector<uint32_t> PixelsOf(const Backend::Mipmap& mipmap) {
  const Backend::Pixels view = mipmap.Finest().View();
  std::vector<uint32_t> pixels;
  for (int y = 0; y < view.height; ++y) pixels.insert(pixels.end(), view.Row(y), view.Row(y) + view.width);
  return pixels;
}

// A file that cannot be opened gives an empty vector, not an exception.
std::vector<uint8_t> BytesOf(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

// Replaces what the file held. The stream is a temporary, so it is flushed and closed before the
// function returns and the file can be read at once.
void Write(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

class SpriteCacheTest : public SceneTest {
 protected:
  // The order matters: art[0] comes from the backdrop and art.back() from the kit, and the tests
  // below pick them by position.
  SpriteCacheTest() {
    std::ranges::copy(Content().Sheet("ui/menu-backdrop"), std::back_inserter(art));
    std::ranges::copy(Content().Sheet("ui/kit"), std::back_inserter(art));
  }

  // As a cache decodes them when they are all in view at once.
  static std::vector<std::vector<uint32_t>> AllAtOnce(std::span<const Sprite> sprites) {
    // Declared before the cache that is built on it, so it is also destroyed after it. The
    // fixture's own pair keeps the same order.
    Backend::Workers workers;
    SpriteCache cache(workers);
    cache.Load(sprites, PIXELS_PER_UNIT);
    std::vector<std::vector<uint32_t>> pixels;
    for (const Sprite sprite : sprites) pixels.push_back(PixelsOf(cache.Get(sprite, 1)));
    return pixels;
  }

  Backend::Workers workers;
  SpriteCache cache{workers};
  std::vector<Sprite> art;
  const std::vector<Sprite>& icons = Content().Sheet("ui/icons");
};

TEST_F(SpriteCacheTest, WhatComesIntoViewBeforeItsTurnIsDecodedThereAndThenAndTheRestLater) {
  const auto expected = AllAtOnce(art);
  cache.LoadLater(art, PIXELS_PER_UNIT);
  const std::vector<Sprite> inView{art[0], art[5]};
  // Nothing has ended a picture or waited for the queue yet, so the two Get calls below can only
  // succeed if Load itself decodes these sprites.
  cache.Load(inView, PIXELS_PER_UNIT);
  EXPECT_EQ(PixelsOf(cache.Get(art[0], 1)), expected[0]);
  EXPECT_EQ(PixelsOf(cache.Get(art[5], 1)), expected[5]);

  cache.EndPicture();
  cache.FinishLoading();
  for (size_t index = 0; index < art.size(); ++index)
    EXPECT_EQ(PixelsOf(cache.Get(art[index], 1)), expected[index]) << art[index]->name;
  // Proves that reduction took place: at half a pixel per unit the finest level must be narrower
  // than the art. Without this the comparisons could pass with every sprite at full size.
  EXPECT_LT(cache.Get(art[0], 1).Finest().View().width, static_cast<int>(art[0]->size.x));
}

TEST_F(SpriteCacheTest, ASceneChangeLetsGoOfWhatTheLastSceneStillHadToDecode) {
  cache.LoadLater(art, PIXELS_PER_UNIT);
  cache.EndPicture();
  // From here art is unknown to the cache, whether it was decoded or still queued, and Get throws
  // std::out_of_range for it even after FinishLoading.
  cache.KeepOnly(icons, PIXELS_PER_UNIT);
  cache.LoadLater(icons, PIXELS_PER_UNIT);
  cache.EndPicture();
  cache.FinishLoading();
  for (const Sprite sprite : icons) EXPECT_NO_THROW(cache.Get(sprite, 1));
  for (const Sprite sprite : art) EXPECT_THROW(cache.Get(sprite, 1), std::out_of_range) << sprite->name;
}

TEST_F(SpriteCacheTest, ASheetThatCannotBeReadFailsWhenItComesIntoView) {
  const TemporaryFolder folder;
  std::vector<uint8_t> bytes = BytesOf(art.back()->file);
  // Half of the file keeps its beginning intact, so the fault lies further in, where the data
  // breaks off.
  bytes.resize(bytes.size() / 2);
  Write(folder.path / "kit.png", bytes);
  // A Sprite is a pointer to its SpriteInfo, so a changed copy makes a sprite of its own and
  // leaves the shared content as it was.
  Engine::SpriteInfo damaged = *art.back();
  damaged.file = folder.path / "kit.png";
  const Sprite sprite = &damaged;

  cache.LoadLater({&sprite, 1}, PIXELS_PER_UNIT);
  cache.EndPicture();
  // A failure while decoding ahead stays quiet; it is thrown only when Load needs the sprite.
  EXPECT_NO_THROW(cache.FinishLoading());
  try {
    // The damaged sprite stands between two good ones, so its error must get out of a load that
    // also has sound work to do.
    cache.Load(std::vector{art[0], sprite, art[1]}, PIXELS_PER_UNIT);
    ADD_FAILURE() << "a damaged sheet loaded";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), HasSubstr(damaged.file));
  }
}

// Band by band, from the last, for the baked sheets with and without their own alpha, and for any other PNG.
TEST_F(SpriteCacheTest, BandsDecodeOnTheirOwnAsAWholePictureWould) {
  const TemporaryFolder folder;
  Bitmap pattern(301, 157);
  // Fills the picture with opaque, uneven colours, shifted by 0, 8 or 16 bits in turn. Index 1
  // gives 0x9e3779b1 >> 8 = 0x9e3779, and so the pixel 0xff9e3779.
  for (size_t index = 0; index < pattern.pixels.size(); ++index)
    pattern.pixels[index] = 0xff000000 | static_cast<uint32_t>(index * 2654435761u >> (index % 3 * 8));
  Backend::WritePng(folder.path / "pattern.png", pattern);

  for (const std::filesystem::path& file :
       {Content().Folder() / "art/ui/kit.png", Content().Folder() / "art/collection/room.png",
        folder.path / "pattern.png"}) {
    BandedPng png(file);
    Bitmap decoded(png.Width(), png.Height());
    // Going backwards means that no band can lean on rows decoded before it. Each band writes only
    // to its own piece of the target, from TopOf(band) down for RowsOf(band) rows.
    for (int band = png.Bands() - 1; band >= 0; --band)
      png.Decode(band, decoded.Target().Piece(0, png.TopOf(band), png.Width(), png.RowsOf(band)));
    EXPECT_TRUE(decoded.pixels == Backend::ReadPng(file).pixels) << file;
  }
  // Guards the test itself: with a single band the loop above would prove nothing about decoding
  // bands apart.
  EXPECT_GT(BandedPng(Content().Folder() / "art/ui/kit.png").Bands(), 10);
}

TEST_F(SpriteCacheTest, ADamagedPictureIsReportedByName) {
  const TemporaryFolder folder;
  const std::vector<uint8_t> good = BytesOf(Content().Folder() / "art/ui/kit.png");
  std::vector<uint8_t> shuffled = good;
  // Turns round 1000 bytes near the end. The length stays the same, so this is told apart from the
  // file that is cut short.
  std::reverse(shuffled.end() - 2000, shuffled.end() - 1000);
  const std::vector<std::pair<std::vector<uint8_t>, std::string>> cases{
      {{}, "not a PNG"},
      {{good.begin(), good.begin() + static_cast<ptrdiff_t>(good.size() / 2)}, "cut short"},
      {shuffled, "damaged"}};
  for (const auto& [bytes, problem] : cases) {
    Write(folder.path / "kit.png", bytes);
    // Covers both the constructor and the decoding, as either may be the one to find the problem.
    try {
      BandedPng png(folder.path / "kit.png");
      Bitmap rows(png.Width(), png.Height());
      for (int band = 0; band < png.Bands(); ++band)
        png.Decode(band, rows.Target().Piece(0, png.TopOf(band), png.Width(), png.RowsOf(band)));
      ADD_FAILURE() << "read a picture that is " << problem;
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), HasSubstr("kit.png"));
      EXPECT_THAT(error.what(), HasSubstr(problem));
    }
  }
}

}  // namespace
