#include "backend/paint/sprite_cache.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <map>
#include <optional>
#include <set>

#include "backend/paint/png.h"
#include "engine/content/library.h"

namespace Backend {
namespace {

using Engine::Sprite;
using Engine::Vec2;

constexpr int LARGE_TEXELS = 600'000;
constexpr float MOST_MAGNIFICATION = 1.3f;  // Of a reduced picture, before the whole one is fetched.
constexpr size_t MOST_BYTES = 80 << 20;
constexpr uint64_t PICTURES_BETWEEN_SWEEPS = 30;
constexpr int ALL_CORES = std::numeric_limits<int>::max();
constexpr int REDUCED_ROWS = 64;
constexpr int LATER_DECODERS = 2;  // Each holds a whole sheet in memory, and takes a core from the game.

std::span<const Sprite> SheetOf(Sprite sprite) {
  const std::string& name = sprite->name;
  return Engine::Content().Sheet(
      sprite->file.ends_with("/art/" + name + ".png") ? name : name.substr(0, name.rfind('/')));
}

struct Box {
  glm::ivec2 low, high;
};

// Only the texels that lie wholly inside the box: a half-covered one would show as a seam between tiles.
Box BoxOf(Vec2 pictureSize, Vec2 corner, Vec2 size, glm::ivec2 whole) {
  constexpr float SLACK = 0.05f;
  const Vec2 density = Vec2(whole) / pictureSize;
  const auto low = glm::clamp(glm::ivec2(glm::ceil(corner * density - SLACK)), glm::ivec2(0), whole - 1);
  const auto high = glm::clamp(glm::ivec2((corner + size) * density + SLACK), low + 1, whole);
  return {low, high};
}

}  // namespace

SpriteCache::SpriteCache(Workers& workers) : workers(workers) {}

SpriteCache::~SpriteCache() {
  for (std::jthread& decoder : decoders) decoder.request_stop();
}

std::vector<SpriteCache::Sheet> SpriteCache::Missing(std::span<const Sprite> wanted, float pixelsPerUnit,
                                                     bool whole) const {
  std::map<std::string_view, Sheet> sheets;
  std::set<Sprite> taken;
  for (const Sprite sprite : wanted) {
    if (!sprite || entries.contains(sprite) || taken.contains(sprite)) continue;
    Sheet& sheet = sheets.try_emplace(sprite->file, Sheet{sprite->file, {}, pixelsPerUnit}).first->second;
    std::vector<Sprite> pieces{sprite};
    if (whole) std::ranges::copy(SheetOf(sprite), std::back_inserter(pieces));
    for (const Sprite piece : pieces) {
      if (entries.contains(piece) || !taken.insert(piece).second) continue;
      sheet.pieces.push_back({piece, piece->pictureSize, piece->corner, piece->size});
    }
  }
  std::vector<Sheet> missing;
  for (auto& [file, sheet] : sheets) {
    if (!sheet.pieces.empty()) missing.push_back(std::move(sheet));
  }
  return missing;
}

// In rounds, each shared out: reading the files, decoding the bands that the sprites lie in, reducing large
// pictures, and cutting.
SpriteCache::Entries SpriteCache::Cut(std::span<const Sheet> sheets, const Loop& loop) {
  struct Opened {
    std::optional<BandedPng> png;
    std::vector<Box> boxes;
    int top = 0;  // Of the rows decoded, all of the bands from the first to the last that a sprite needs.
    Bitmap rows;
  };
  std::vector<Opened> opened(sheets.size());
  std::exception_ptr failure;
  std::mutex failureMutex;
  const auto round = [&](size_t count, const std::function<void(int)>& job) {
    loop(static_cast<int>(count), [&](int index) {
      try {
        job(index);
      } catch (const std::exception&) {
        const std::scoped_lock lock(failureMutex);
        if (!failure) failure = std::current_exception();
      }
    });
    if (failure) std::rethrow_exception(failure);
  };

  round(sheets.size(), [&](int index) {
    Opened& sheet = opened[index];
    BandedPng& png = sheet.png.emplace(sheets[index].file);
    const glm::ivec2 whole(png.Width(), png.Height());
    for (const Piece& piece : sheets[index].pieces)
      sheet.boxes.push_back(BoxOf(piece.pictureSize, piece.corner, piece.size, whole));
    const int top = png.TopOf(
        png.BandOf(std::ranges::min(sheet.boxes, {}, [](const Box& box) { return box.low.y; }).low.y));
    const int last =
        png.BandOf(std::ranges::max(sheet.boxes, {}, [](const Box& box) { return box.high.y; }).high.y - 1);
    sheet.top = top;
    sheet.rows = Bitmap(whole.x, png.TopOf(last) + png.RowsOf(last) - top);
  });

  std::vector<std::pair<int, int>> bands;
  for (int index = 0; index < static_cast<int>(opened.size()); ++index) {
    const BandedPng& png = *opened[index].png;
    std::vector<bool> needed(png.Bands());
    for (const Box& box : opened[index].boxes) {
      for (int band = png.BandOf(box.low.y); band <= png.BandOf(box.high.y - 1); ++band) needed[band] = true;
    }
    for (int band = 0; band < png.Bands(); ++band) {
      if (needed[band]) bands.emplace_back(index, band);
    }
  }
  round(bands.size(), [&](int index) {
    const auto [sheet, band] = bands[index];
    Opened& into = opened[sheet];
    BandedPng& png = *into.png;
    png.Decode(band, into.rows.Target().Piece(0, png.TopOf(band) - into.top, png.Width(), png.RowsOf(band)));
  });

  // Large pictures are reduced a few rows to a thread, or the largest would hold up the rest.
  struct Cutting {
    Pixels texels;
    glm::ivec2 size;
    float reducedFor;
    Bitmap reduced;
  };
  std::vector<Cutting> pieces;
  std::vector<std::pair<int, int>> reductions;  // Of a piece, from a row.
  for (int index = 0; index < static_cast<int>(sheets.size()); ++index) {
    const Opened& sheet = opened[index];
    const float pixelsPerUnit = sheets[index].pixelsPerUnit;
    for (size_t number = 0; number < sheet.boxes.size(); ++number) {
      const Box& box = sheet.boxes[number];
      const Pixels texels = sheet.rows.View().Piece(box.low.x, box.low.y - sheet.top, box.high.x - box.low.x,
                                                    box.high.y - box.low.y);
      const Vec2 own(texels.width, texels.height);
      const Vec2 shown =
          glm::clamp(glm::round(sheets[index].pieces[number].size * pixelsPerUnit), Vec2(1), own);
      const bool reduced = texels.width * texels.height >= LARGE_TEXELS && shown != own;
      const glm::ivec2 size = reduced ? shown : own;
      pieces.push_back(
          {texels, size, reduced ? pixelsPerUnit : 0, reduced ? Bitmap(size.x, size.y) : Bitmap()});
      for (int top = 0; reduced && top < size.y; top += REDUCED_ROWS)
        reductions.emplace_back(static_cast<int>(pieces.size()) - 1, top);
    }
  }
  round(reductions.size(), [&](int index) {
    const auto [number, top] = reductions[index];
    Cutting& piece = pieces[number];
    Reduce(piece.texels, piece.reduced.Target(), top, std::min(top + REDUCED_ROWS, piece.size.y));
  });
  std::vector<std::optional<Entry>> cut(pieces.size());
  round(pieces.size(), [&](int index) {
    const Cutting& piece = pieces[index];
    const Pixels texels = piece.reducedFor > 0 ? piece.reduced.View() : piece.texels;
    cut[index].emplace(Entry{Mipmap(texels, piece.size.x, piece.size.y), piece.reducedFor});
  });

  Entries entries;
  size_t index = 0;
  for (const Sheet& sheet : sheets) {
    for (const Piece& piece : sheet.pieces) entries.emplace(piece.sprite, std::move(*cut[index++]));
  }
  return entries;
}

void SpriteCache::Load(std::span<const Sprite> wanted, float pixelsPerUnit) {
  Adopt();
  const std::vector<Sheet> sheets = Missing(wanted, pixelsPerUnit, false);
  if (sheets.empty()) return;
  Entries cut = Cut(sheets, [&](int count, const std::function<void(int)>& job) {
    workers.ForEach(count, ALL_CORES, job);
  });
  for (auto& [sprite, entry] : cut) entry.lastUsed = picture;
  entries.merge(cut);

  const std::scoped_lock lock(mutex);
  for (Sheet& sheet : later)
    std::erase_if(sheet.pieces, [&](const Piece& piece) { return entries.contains(piece.sprite); });
  std::erase_if(later, [](const Sheet& sheet) { return sheet.pieces.empty(); });
}

void SpriteCache::LoadLater(std::span<const Sprite> wanted, float pixelsPerUnit) {
  Adopt();
  std::vector<Sheet> sheets = Missing(wanted, pixelsPerUnit, true);
  const std::scoped_lock lock(mutex);
  std::ranges::move(sheets, std::back_inserter(later));
  held = true;
}

void SpriteCache::Release() {
  const std::scoped_lock lock(mutex);
  held = false;
  for (int number = static_cast<int>(decoders.size()); number < std::min<int>(LATER_DECODERS, later.size());
       ++number) {
    decoders.emplace_back([this](const std::stop_token& stop) { DecodeLater(stop); });
  }
  changed.notify_all();
}

void SpriteCache::FinishLoading() {
  Release();
  {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return later.empty() && busy == 0; });
  }
  Adopt();
}

void SpriteCache::DecodeLater(const std::stop_token& stop) {
  const Loop alone = [](int count, const std::function<void(int)>& job) {
    for (int index = 0; index < count; ++index) job(index);
  };
  std::unique_lock lock(mutex);
  while (changed.wait(lock, stop, [&] { return !held && !later.empty(); })) {
    const Sheet sheet = std::move(later.front());
    later.pop_front();
    const uint64_t forScene = scene;
    ++busy;
    lock.unlock();
    std::optional<Entries> cut;
    try {
      cut = Cut({&sheet, 1}, alone);
    } catch (const std::exception&) {
      // Load reads the sheet again, and reports the failure, if the sprite is ever needed.
    }
    lock.lock();
    --busy;
    if (cut && forScene == scene) decoded.push_back(std::move(*cut));
    changed.notify_all();
  }
}

void SpriteCache::Adopt() {
  std::vector<Entries> taken;
  {
    const std::scoped_lock lock(mutex);
    taken.swap(decoded);
  }
  for (Entries& cut : taken) {
    for (auto& [sprite, entry] : cut) entry.lastUsed = picture;
    entries.merge(cut);  // What was decoded since for the picture stays.
  }
}

Mipmap& SpriteCache::Get(Sprite sprite, float pixelsAcross) {
  const Entry& found = entries.at(sprite);
  if (found.reducedFor > 0 &&
      pixelsAcross > static_cast<float>(found.picture.Finest().View().width) * MOST_MAGNIFICATION) {
    const Sheet whole{sprite->file,
                      {{sprite, sprite->pictureSize, sprite->corner, sprite->size}},
                      std::numeric_limits<float>::infinity()};
    Entries cut = Cut({&whole, 1}, [&](int count, const std::function<void(int)>& job) {
      workers.ForEach(count, ALL_CORES, job);
    });
    replaced.push_back(entries.extract(sprite));
    entries.merge(cut);
  }
  Entry& entry = entries.at(sprite);
  entry.lastUsed = picture;
  return entry.picture;
}

void SpriteCache::KeepOnly(std::span<const Sprite> wanted, float pixelsPerUnit) {
  {
    const std::scoped_lock lock(mutex);
    ++scene;
    later.clear();
    decoded.clear();
  }
  std::set<std::string_view> files;
  for (const Sprite sprite : wanted) {
    if (sprite) files.insert(sprite->file);
  }
  std::erase_if(entries, [&](const auto& entry) {
    const float reducedFor = entry.second.reducedFor;
    return !files.contains(entry.first->file) || (reducedFor > 0 && reducedFor != pixelsPerUnit);
  });
}

void SpriteCache::EndPicture() {
  replaced.clear();
  Release();
  if (++picture % PICTURES_BETWEEN_SWEEPS != 0) return;

  size_t bytes = 0;
  for (const auto& [sprite, entry] : entries) bytes += entry.picture.Bytes();
  while (bytes > MOST_BYTES) {
    const auto oldest =
        std::ranges::min_element(entries, {}, [](const auto& entry) { return entry.second.lastUsed; });
    if (oldest->second.lastUsed + PICTURES_BETWEEN_SWEEPS >= picture) return;
    bytes -= oldest->second.picture.Bytes();
    entries.erase(oldest);
  }
}

}  // namespace Backend
