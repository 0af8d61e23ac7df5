#pragma once

#include <filesystem>
#include <optional>

namespace Engine {

// Renames a damaged database, with its journal, to the first free "<name>.damaged-N", and returns that path.
std::filesystem::path SetAside(const std::filesystem::path& database);
// Renames a journal that some other database has left beside this one to the first free
// "<name>-journal.stray-N", before SQLite can play it into this one, and returns that path.
std::optional<std::filesystem::path> SetAsideStrayJournal(const std::filesystem::path& database);
// The same, and the player is told of it.
void SetAsideStrayJournalOf(const std::filesystem::path& database);

}  // namespace Engine
