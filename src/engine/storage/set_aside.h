#pragma once

#include <filesystem>

namespace Engine {

// Renames a damaged database, with its journal, to the first free "<name>.damaged-N", and returns that path.
std::filesystem::path SetAside(const std::filesystem::path& database);

}  // namespace Engine
