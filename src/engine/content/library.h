#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/services.h"
#include "engine/content/assets.h"
#include "engine/content/node.h"

namespace Engine {

// The baked content, read on first use and then kept. Paths are relative to the content folder. A lookup that
// takes `where` throws a ContentError, blaming that node, when the name is unknown.
class ContentLibrary {
 public:
  void Open(const std::filesystem::path& contentFolder);
  // Adds a YAML document that has no file, such as "scenes/test.yaml".
  void Add(const std::string& path, Node document);

  const std::filesystem::path& Folder() const { return folder; }
  bool Has(std::string_view path) const { return files.contains(path); }
  // What lies between the prefix and the suffix, for every path that has both.
  std::vector<std::string> NamesBetween(std::string_view prefix, std::string_view suffix) const;

  const Node& Document(std::string_view path);
  // The document `<kind>s/<name>.yaml`, such as an animation.
  const Node& DocumentOfKind(std::string_view kind, std::string_view name, const Node& where = {});
  const std::string& TemplatePath(std::string_view name, const Node& where = {}) const;
  const Node& SceneDocument(std::string_view name, const Node& where = {});
  bool HasScene(std::string_view name) const;

  Sprite FindSprite(std::string_view name, const Node& where = {});
  // Every sprite of a sheet, in the order they are written; none for an unknown sheet.
  const std::vector<Sprite>& Sheet(std::string_view name);
  void RequireSound(std::string_view name, const Node& where = {}) const;
  // "playlist/clip"
  void RequireMusic(std::string_view name, const Node& where = {}) const;

  // From project.yaml.
  const Node& Project() { return Document("project.yaml"); }
  int LayerNumber(std::string_view name, const Node& where = {});
  void RequireTag(std::string_view name, const Node& where = {});

 private:
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  void Index(const std::string& path);

  std::filesystem::path folder;
  ByName<Node> files;                          // Null until read.
  ByName<std::vector<std::string>> templates;  // Paths, by each tail of theirs.
  ByName<SpriteInfo> sprites;
  ByName<std::vector<Sprite>> sheets;
};

inline ContentLibrary& Content() { return Use<ContentLibrary>(); }

}  // namespace Engine
