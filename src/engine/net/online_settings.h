#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/services.h"

namespace Engine {

// settings.yaml in the save folder. Without the file, or with a malformed one, everything is empty.
struct OnlineSettings {
  OnlineSettings();

  // Empty when the file gives none.
  std::string GameServiceId(std::string_view name) const;

  std::string server, testServer;
  std::string applicationKey;  // Never to be logged.
  std::string pingAddress;
  std::map<std::string, std::string, std::less<>> gameServiceIds;

 private:
  void Read(const std::string& yaml);
};

inline OnlineSettings& Settings() { return Use<OnlineSettings>(); }

}  // namespace Engine
