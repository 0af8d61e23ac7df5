#pragma once

#include <filesystem>

namespace Engine {

// Renames a damaged database, with its journal, to the first free "<name>.damaged-N", and returns that path.
std::filesystem::path SetAside(const std::filesystem::path& database);
// Renames a journal that some other database has left beside this one to the first free
// "<name>-journal.stray-N", before SQLite can play it into this one, and tells the player.
void SetAsideStrayJournalOf(const std::filesystem::path& database);

}  // namespace Engine
