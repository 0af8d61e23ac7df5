#include "backend/paint/sprite_cache.h"

#include <algorithm>
#include <exception>
#include <limits>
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
constexpr int MOST_DECODERS = 3;  // Each holds a whole sheet in memory.

std::span<const Sprite> SheetOf(Sprite sprite) {
  const std::string& name = sprite->name;
  return Engine::Content().Sheet(
      sprite->file.ends_with("/art/" + name + ".png") ? name : name.substr(0, name.rfind('/')));
}

// Only the texels that lie wholly inside the box: a half-covered one would show as a seam between tiles.
Pixels BoxOf(Sprite sprite, const Bitmap& sheet) {
  constexpr float SLACK = 0.05f;
  const glm::ivec2 whole(sheet.width, sheet.height);
  const Vec2 density = Vec2(whole) / sprite->pictureSize;
  const auto low =
      glm::clamp(glm::ivec2(glm::ceil(sprite->corner * density - SLACK)), glm::ivec2(0), whole - 1);
  const auto high = glm::clamp(glm::ivec2((sprite->corner + sprite->size) * density + SLACK), low + 1, whole);
  return sheet.View().Piece(low.x, low.y, high.x - low.x, high.y - low.y);
}

}  // namespace

SpriteCache::Entries SpriteCache::Cut(std::span<const Sprite> sheet, float pixelsPerUnit) {
  const Bitmap bitmap = ReadPng(sheet.front()->file);
  Entries cut;
  for (const Sprite sprite : sheet) {
    const Pixels box = BoxOf(sprite, bitmap);
    const Vec2 own(box.width, box.height);
    const Vec2 shown = glm::clamp(glm::round(sprite->size * pixelsPerUnit), Vec2(1), own);
    const bool reduced = box.width * box.height >= LARGE_TEXELS && shown != own;
    const glm::ivec2 size = reduced ? shown : own;
    cut.emplace(sprite, Entry{Mipmap(box, size.x, size.y), reduced ? pixelsPerUnit : 0});
  }
  return cut;
}

void SpriteCache::Load(std::span<const Sprite> wanted, float pixelsPerUnit) {
  struct Job {
    std::span<const Sprite> sheet;
    Entries cut;
    std::exception_ptr failure;
  };
  std::vector<Job> jobs;
  std::set<std::string_view> files;
  for (const Sprite sprite : wanted) {
    if (sprite && !entries.contains(sprite) && files.insert(sprite->file).second)
      jobs.push_back({SheetOf(sprite)});
  }
  workers.ForEach(static_cast<int>(jobs.size()), MOST_DECODERS, [&](int index) {
    try {
      jobs[index].cut = Cut(jobs[index].sheet, pixelsPerUnit);
    } catch (const std::exception&) {
      jobs[index].failure = std::current_exception();
    }
  });
  for (Job& job : jobs) {
    if (job.failure) std::rethrow_exception(job.failure);
    for (auto& [sprite, entry] : job.cut) entry.lastUsed = picture;
    entries.merge(job.cut);
  }
}

Mipmap& SpriteCache::Get(Sprite sprite, float pixelsAcross) {
  const Entry& found = entries.at(sprite);
  if (found.reducedFor > 0 &&
      pixelsAcross > static_cast<float>(found.picture.Finest().View().width) * MOST_MAGNIFICATION) {
    Entries whole = Cut({&sprite, 1}, std::numeric_limits<float>::infinity());
    replaced.push_back(entries.extract(sprite));
    entries.merge(whole);
  }
  Entry& entry = entries.at(sprite);
  entry.lastUsed = picture;
  return entry.picture;
}

void SpriteCache::KeepOnly(std::span<const Sprite> wanted, float pixelsPerUnit) {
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
