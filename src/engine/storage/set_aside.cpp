#include "engine/storage/set_aside.h"

#include <fmt/core.h>

namespace Engine {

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

}  // namespace Engine
