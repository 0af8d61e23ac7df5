#include "engine/storage/set_aside.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/application.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::array<unsigned char, 8> JOURNAL_MAGIC{0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr std::string_view DATABASE_MAGIC{"SQLite format 3\0", 16};
constexpr size_t HEADER = 100;  // Of a database, on its first page.
constexpr size_t PAGE_SIZE_AT = 16, CHANGES_AT = 24;

std::vector<unsigned char> Bytes(const fs::path& path, size_t offset, size_t count) {
  std::ifstream file(path, std::ios::binary);
  std::vector<unsigned char> bytes(count);
  if (!file.seekg(static_cast<std::streamoff>(offset)) ||
      !file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count))) {
    bytes.clear();
  }
  return bytes;
}

uint32_t At(const std::vector<unsigned char>& bytes, size_t offset, size_t width = 4) {
  uint32_t value = 0;
  for (size_t i = 0; i < width; ++i) value = value << 8 | bytes[offset + i];
  return value;
}

uint32_t PageSize(const std::vector<unsigned char>& firstPage) {
  const uint32_t size = At(firstPage, PAGE_SIZE_AT, 2);
  return size == 1 ? 65536 : size;
}

// A journal holds the pages of its database as they were before a write began, first page included, since
// every write changes that page's count of changes; a write reaches the database only once it is journaled.
// So one that this database left has that page as the database has it now, save the count, which is the
// same or one on.
bool JournalBelongs(const fs::path& database, const fs::path& journal) {
  const std::vector<unsigned char> header = Bytes(journal, 0, 28);
  if (header.empty() || !std::equal(JOURNAL_MAGIC.begin(), JOURNAL_MAGIC.end(), header.begin())) {
    return true;  // SQLite plays nothing from it.
  }
  const std::vector<unsigned char> start = Bytes(database, 0, HEADER);
  if (start.empty() || !std::equal(DATABASE_MAGIC.begin(), DATABASE_MAGIC.end(), start.begin())) return false;
  const uint32_t pageSize = PageSize(start), sectorSize = At(header, 20);
  if (At(header, 24) != pageSize || pageSize < 512 || sectorSize < 512) return false;
  const std::vector<unsigned char> page = Bytes(database, 0, pageSize);
  if (page.empty()) return false;

  std::error_code unknown;
  const uintmax_t journalSize = fs::file_size(journal, unknown);
  const uintmax_t recordSize = pageSize + 8, room = journalSize > sectorSize ? journalSize - sectorSize : 0;
  const uint32_t written = At(header, 8);
  const uintmax_t records = written == 0 || written == 0xffffffff ? room / recordSize : written;
  for (uintmax_t record = 0; record < records && record < room / recordSize; ++record) {
    const std::vector<unsigned char> copy = Bytes(journal, sectorSize + record * recordSize, 4 + pageSize);
    if (copy.empty() || At(copy, 0) != 1) continue;
    const auto before = copy.begin() + 4;
    const uint32_t changes = At(page, CHANGES_AT), changesBefore = At(copy, 4 + CHANGES_AT);
    return std::equal(before, before + CHANGES_AT, page.begin()) &&
           std::equal(before + HEADER, copy.end(), page.begin() + HEADER) &&
           (changes == changesBefore || changes == changesBefore + 1);
  }
  return false;
}

// Renames the journal beside `database` to the first free "<name>-journal.stray-N", unless it belongs.
std::optional<fs::path> SetAsideStrayJournal(const fs::path& database) {
  const std::string journal = database.string() + "-journal";
  if (!fs::exists(journal) || JournalBelongs(database, journal)) return std::nullopt;
  for (int number = 1;; ++number) {
    const std::string kept = fmt::format("{}.stray-{}", journal, number);
    if (fs::exists(kept)) continue;
    fs::rename(journal, kept);
    return kept;
  }
}

}  // namespace

std::filesystem::path SetAside(const std::filesystem::path& database) {
  for (int number = 1;; ++number) {
    const std::string kept = fmt::format("{}.damaged-{}", database.string(), number);
    if (std::filesystem::exists(kept)) continue;
    const std::string journal = database.string() + "-journal";
    if (std::filesystem::exists(journal)) std::filesystem::rename(journal, kept + "-journal");
    std::filesystem::rename(database, kept);
    return kept;
  }
}

void SetAsideStrayJournalOf(const std::filesystem::path& database) {
  if (const auto stray = SetAsideStrayJournal(database)) {
    Notices().Post(fmt::format("A file that did not belong beside {} has been moved aside as {}.",
                               database.filename().string(), stray->filename().string()));
  }
}

}  // namespace Engine
