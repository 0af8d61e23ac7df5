#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "backend/paint/image.h"
#include "backend/paint/sheet_cutter.h"
#include "backend/paint/workers.h"
#include "engine/content/assets.h"

namespace Backend {

// The decoded art. Each sprite is cut out of its sheet, so that its neighbours never bleed into it.
class SpriteCache {
 public:
  explicit SpriteCache(Workers& workers);
  ~SpriteCache();

  // Decodes what is missing now, on every core: of each sheet only the rows that the sprites lie in. Large
  // pictures are kept no finer than the screen shows them. Throws when a sheet cannot be read.
  void Load(std::span<const Engine::Sprite> wanted, float pixelsPerUnit);
  // Decodes the whole sheets of what is missing on a thread of its own, from the end of the next picture
  // on, while the game goes on; that picture has the cores to itself for what it shows. `Load` never waits
  // for them: what comes into view first is decoded there and then. A sheet that fails here fails again,
  // and throws, when `Load` needs it.
  void LoadLater(std::span<const Engine::Sprite> wanted, float pixelsPerUnit);
  // Returns once all that `LoadLater` was asked for is in, and what `KeepOnly` let go is freed.
  void FinishLoading();
  // The sprite must have been loaded for this picture. The result lasts until `EndPicture`.
  Mipmap& Get(Engine::Sprite sprite, float pixelsAcross);

  // Also lets go of what was reduced for a screen of another size, and of what is still to be decoded for
  // another scene. What it lets go of is freed on a thread of `LoadLater`'s, once there is one.
  void KeepOnly(std::span<const Engine::Sprite> wanted, float pixelsPerUnit);
  // Lets go of what has been out of sight longest, if there is too much.
  void EndPicture();

 private:
  struct Entry {
    Mipmap picture;
    float reducedFor = 0;  // Pixels to a unit; 0 when it is whole.
    uint64_t lastUsed = 0;
  };
  using Entries = std::unordered_map<Engine::Sprite, Entry>;
  // Grouped by file: only the missing sprites themselves, or every missing sprite of their sheets.
  std::vector<SheetPieces> Missing(std::span<const Engine::Sprite> wanted, float pixelsPerUnit,
                                   bool whole) const;
  // On every core.
  Entries CutNow(std::span<const SheetPieces> sheets);
  // Once the cutter is done. Throws what it failed on.
  static Entries Take(SheetCutter& cutter);
  void Adopt();
  // Lets the threads begin on what `LoadLater` was asked for.
  void Release();
  void DecodeLater(const std::stop_token& stop);

  Workers& workers;
  Entries entries;
  std::vector<Entries::node_type> replaced;  // This picture may still point into them.
  uint64_t picture = 0;

  std::mutex mutex;  // Guards all that follows but the threads.
  std::condition_variable_any changed;
  uint64_t scene = 0;  // Counts `KeepOnly`, so that what was decoded for an earlier scene is let go.
  std::deque<SheetPieces> later;
  std::vector<Entries::node_type> unwanted;  // For the threads to free.
  bool held = false;                         // Until the end of the next picture.
  int busy = 0;
  std::vector<Entries> decoded;
  std::vector<std::jthread> decoders;  // Last, so that they end before what they use.
};

}  // namespace Backend
