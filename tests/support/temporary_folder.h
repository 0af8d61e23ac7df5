#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// A new empty folder, removed with all that is in it.
struct TemporaryFolder {
  TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "glorvane-XXXXXX";
    if (mkdtemp(pattern.data())) path = pattern;
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder() { std::filesystem::remove_all(path); }

  std::filesystem::path path;
};
