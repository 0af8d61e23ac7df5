/*
 * Keeps decoded sprites by sprite and fills the gaps in two ways: at once on every core, or sheet
 * by sheet on a background thread. That thread never touches `entries`: it leaves results in
 * `decoded`, and `Adopt` merges them on the caller's thread. `entries`, `replaced` and `picture`
 * are used without the lock, so the public methods belong to one thread. `EndPicture` advances the
 * picture count that ages entries, and lets queued decoding begin.
 */
#include "backend/paint/sprite_cache.h"

#include <malloc.h>
#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <set>

#include "engine/content/library.h"

namespace Backend {
namespace {

using Engine::Sprite;

// A picture reduced to 500 pixels across serves up to 650.
constexpr float MOST_MAGNIFICATION = 1.3f;  // Of a reduced picture, before the whole one is fetched.
constexpr size_t MOST_BYTES = 80 << 20;
// Also the age, in pictures, below which nothing is swept.
constexpr uint64_t PICTURES_BETWEEN_SWEEPS = 30;
constexpr int LATER_DECODERS = 1;  // Each holds a whole sheet in memory, and takes a core from the game.
constexpr int MAPPED_BYTES = 1 << 20;

std::span<const Sprite> SheetOf(Sprite sprite) {
  // A sprite "title" in ".../art/title.png" is a sheet of its own; "ui/button" in another file
  // belongs to the sheet "ui".
  const std::string& name = sprite->name;
  return Engine::Content().Sheet(
      sprite->file.ends_with("/art/" + name + ".png") ? name : name.substr(0, name.rfind('/')));
}

SpritePiece PieceOf(Sprite sprite) { return {sprite, sprite->pictureSize, sprite->corner, sprite->size}; }

}  // namespace

SpriteCache::SpriteCache(Workers& workers) : workers(workers) {
  // Sheets of several megabytes come and go with each scene, on many threads. Without a fixed threshold
  // the C library serves them from each thread's own heap after the first has been freed, and keeps what
  // they leave there: the game's memory would grow to twice what it uses.
  mallopt(M_MMAP_THRESHOLD, MAPPED_BYTES);
}

SpriteCache::~SpriteCache() {
  // All are asked before the members' destructors join the first, so none waits for another's turn
  // to be told.
  for (std::jthread& decoder : decoders) decoder.request_stop();
}

std::vector<SheetPieces> SpriteCache::Missing(std::span<const Sprite> wanted, float pixelsPerUnit,
                                              bool whole) const {
  // The keys point into the sprites' own file names, so they stay valid when the sheets are moved
  // out below.
  std::map<std::string_view, SheetPieces> sheets;
  std::set<Sprite> taken;
  for (const Sprite sprite : wanted) {
    // `taken` holds repeats in `wanted` as well as sprites that came along with an earlier one's
    // sheet.
    if (!sprite || entries.contains(sprite) || taken.contains(sprite)) continue;
    SheetPieces& sheet =
        sheets.try_emplace(sprite->file, SheetPieces{sprite->file, {}, pixelsPerUnit}).first->second;
    // The sprite asked for goes first; its second appearance in the sheet's list is skipped by the
    // check below.
    std::vector<Sprite> pieces{sprite};
    if (whole) std::ranges::copy(SheetOf(sprite), std::back_inserter(pieces));
    for (const Sprite piece : pieces) {
      if (entries.contains(piece) || !taken.insert(piece).second) continue;
      sheet.pieces.push_back(PieceOf(piece));
    }
  }
  std::vector<SheetPieces> missing;
  for (auto& [file, sheet] : sheets) {
    if (!sheet.pieces.empty()) missing.push_back(std::move(sheet));
  }
  return missing;
}

SpriteCache::Entries SpriteCache::CutNow(std::span<const SheetPieces> sheets) {
  static const int CORES = static_cast<int>(std::thread::hardware_concurrency());
  SheetCutter cutter(sheets);
  // All calls share one queue of tasks, and `Take` relies on every one of them having returned.
  workers.ForEach(CORES, CORES, [&](int) { cutter.Work(); });
  return Take(cutter);
}

SpriteCache::Entries SpriteCache::Take(SheetCutter& cutter) {
  Entries cut;
  for (CutSprite& sprite : cutter.Take())
    cut.emplace(sprite.sprite, Entry{std::move(sprite.picture), sprite.reducedFor});
  return cut;
}

void SpriteCache::Load(std::span<const Sprite> wanted, float pixelsPerUnit) {
  // Takes in what the background thread has finished, so that it is not decoded twice.
  Adopt();
  const std::vector<SheetPieces> sheets = Missing(wanted, pixelsPerUnit, false);
  if (sheets.empty()) return;
  Entries cut = CutNow(sheets);
  for (auto& [sprite, entry] : cut) entry.lastUsed = picture;
  entries.merge(cut);

  const std::scoped_lock lock(mutex);
  // Spares the background thread what was just cut. A sheet it has already begun is not affected;
  // `Adopt` then keeps the entries that are here.
  for (SheetPieces& sheet : later)
    std::erase_if(sheet.pieces, [&](const SpritePiece& piece) { return entries.contains(piece.sprite); });
  std::erase_if(later, [](const SheetPieces& sheet) { return sheet.pieces.empty(); });
}

void SpriteCache::LoadLater(std::span<const Sprite> wanted, float pixelsPerUnit) {
  Adopt();
  std::vector<SheetPieces> sheets = Missing(wanted, pixelsPerUnit, true);
  const std::scoped_lock lock(mutex);
  std::ranges::move(sheets, std::back_inserter(later));
  held = true;
}

void SpriteCache::Release() {
  const std::scoped_lock lock(mutex);
  held = false;
  // Starts a thread only when a sheet is waiting. The new thread first waits for the mutex held
  // here.
  for (int number = static_cast<int>(decoders.size()); number < std::min<int>(LATER_DECODERS, later.size());
       ++number) {
    decoders.emplace_back([this](const std::stop_token& stop) { DecodeLater(stop); });
  }
  changed.notify_all();
}

void SpriteCache::FinishLoading() {
  // While `held` is set no sheet is begun, and the wait below would not end.
  Release();
  {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return later.empty() && unwanted.empty() && busy == 0; });
  }
  Adopt();
}

void SpriteCache::DecodeLater(const std::stop_token& stop) {
  std::unique_lock lock(mutex);
  // Once a stop is asked, the wait returns at once with what the condition says, so the loop ends
  // when nothing is left to do.
  while (changed.wait(lock, stop, [&] { return !unwanted.empty() || (!held && !later.empty()); })) {
    if (!unwanted.empty()) {
      std::vector<Entries::node_type> freed = std::move(unwanted);
      // Covers work that has left the queues but is not done, which `FinishLoading` must still
      // wait for.
      ++busy;
      lock.unlock();
      freed.clear();
      lock.lock();
      --busy;
      changed.notify_all();
      continue;
    }
    const SheetPieces sheet = std::move(later.front());
    later.pop_front();
    // Noted under the same lock that takes the sheet. If `KeepOnly` raises `scene` from 4 to 5
    // during the decoding, the result is dropped.
    const uint64_t forScene = scene;
    ++busy;
    lock.unlock();
    std::optional<Entries> cut;
    SheetCutter cutter({&sheet, 1});
    // Stays outside the `try`, since `Work` stores a failure and `Take` throws it.
    cutter.Work();
    try {
      cut = Take(cutter);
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
    // Only the swap needs the lock; merging then does not hold up the background thread.
    taken.swap(decoded);
  }
  for (Entries& cut : taken) {
    // Counts as used now, or a sweep might drop it before it is ever shown.
    for (auto& [sprite, entry] : cut) entry.lastUsed = picture;
    entries.merge(cut);  // What was decoded since for the picture stays.
  }
}

Mipmap& SpriteCache::Get(Sprite sprite, float pixelsAcross) {
  const Entry& found = entries.at(sprite);
  if (found.reducedFor > 0 &&
      pixelsAcross > static_cast<float>(found.picture.Finest().View().width) * MOST_MAGNIFICATION) {
    // Infinity rules out any reduction, so the new entry is whole and is not fetched again for its
    // size.
    const SheetPieces whole{sprite->file, {PieceOf(sprite)}, std::numeric_limits<float>::infinity()};
    Entries cut = CutNow({&whole, 1});
    // The old entry is set aside, not destroyed, because references given out for this picture may
    // point to it. It is taken out only after the cut, so a failed cut leaves it in place.
    replaced.push_back(entries.extract(sprite));
    entries.merge(cut);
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
  std::vector<Entries::node_type> dropped;
  for (auto entry = entries.begin(); entry != entries.end();) {
    const float reducedFor = entry->second.reducedFor;
    // Taken first, since extracting an entry invalidates its iterator.
    const auto next = std::next(entry);
    // Goes by file, so other sprites of a wanted sheet stay too, and whole pictures stay at every
    // screen size.
    if (!files.contains(entry->first->file) || (reducedFor > 0 && reducedFor != pixelsPerUnit))
      dropped.push_back(entries.extract(entry));
    entry = next;
  }
  const std::scoped_lock lock(mutex);
  ++scene;
  later.clear();
  decoded.clear();
  // Letting go of a scene's art takes milliseconds, which the new scene's first picture need not wait for.
  if (decoders.empty()) return;
  // Only a background thread empties `unwanted`; without one, `dropped` is freed on return, and
  // `FinishLoading` does not wait for something nobody would free.
  std::ranges::move(dropped, std::back_inserter(unwanted));
  changed.notify_all();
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
    // At picture 90, an entry last used at 60 stays and one from 59 goes. As this is the oldest,
    // the rest are recent too, and the cache may stay above its limit.
    if (oldest->second.lastUsed + PICTURES_BETWEEN_SWEEPS >= picture) return;
    bytes -= oldest->second.picture.Bytes();
    entries.erase(oldest);
  }
}

}  // namespace Backend
