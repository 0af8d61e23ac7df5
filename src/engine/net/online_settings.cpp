/*
 * Loads the online addresses, key and service ids when the settings are built, from a YAML file
 * that may be absent. The constructor reads the whole text and hands it to Read(), which fills the
 * fields one after another. A ContentError on the way empties them all again, so callers see
 * either a complete set or nothing.
 */
#include "engine/net/online_settings.h"

#include <fstream>
#include <sstream>

#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/content/node.h"

namespace Engine {
namespace {

constexpr const char* FILE_NAME = "settings.yaml";

std::string TextOf(const Node& node) { return node.IsNull() ? "" : node.Text(); }

}  // namespace

OnlineSettings::OnlineSettings() {
  std::error_code unreadable;
  const std::filesystem::path path = App().saveFolder / FILE_NAME;
  // With the error_code overload, a path that can't be examined counts as no file instead of
  // throwing out of the constructor.
  if (App().saveFolder.empty() || !std::filesystem::is_regular_file(path, unreadable)) return;
  std::ostringstream yaml;
  yaml << std::ifstream(path).rdbuf();
  try {
    Read(yaml.str());
  } catch (const ContentError& error) {
    // Read() may throw at a late key, with the earlier ones already stored.
    server = testServer = applicationKey = pingAddress = "";
    gameServiceIds.clear();
    // Only the place: the rest of the message may quote the key.
    const std::string_view message = error.what();
    Log::Warning("{} malformed, so the game stays offline", message.substr(0, message.find(' ')));
  }
}

std::string OnlineSettings::GameServiceId(std::string_view name) const {
  const auto id = gameServiceIds.find(name);
  return id == gameServiceIds.end() ? "" : id->second;
}

void OnlineSettings::Read(const std::string& yaml) {
  const Node file = Node::Parse(yaml, FILE_NAME);
  file.AllowKeys({"server", "test_server", "application_key", "ping_address", "game_service_ids"});
  server = TextOf(file["server"]);
  testServer = TextOf(file["test_server"]);
  applicationKey = TextOf(file["application_key"]);
  pingAddress = TextOf(file["ping_address"]);
  const Node ids = file["game_service_ids"];
  for (const Node::Entry& id : ids.Entries()) gameServiceIds[id.Name()] = TextOf(id.value);
}

}  // namespace Engine
