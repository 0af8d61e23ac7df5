/*
 * Finds the game's content by name and loads it when it is first asked for. Open() only lists the
 * files under the content folder, and Index() also notes the names by which each template can be
 * called; Document() parses a file on first use and Sheet() reads a picture's sprites. The lookups
 * that take a `where` node blame it for an unknown name and pass on the names that do exist.
 * Results are references and pointers into the library's own maps, so entries must stay where they
 * are.
 */
#include "engine/content/library.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

namespace Engine {
namespace {

constexpr std::string_view TEMPLATES = "templates/";
constexpr std::string_view YAML = ".yaml";

template <class Map>
std::vector<std::string> KeysOf(const Map& map) {
  std::vector<std::string> keys;
  for (const auto& entry : map) keys.push_back(entry.first);
  return keys;
}

}  // namespace

void ContentLibrary::Open(const std::filesystem::path& contentFolder) {
  if (!std::filesystem::exists(contentFolder / "project.yaml")) {
    throw ContentError(fmt::format("the game's content is not in {}", contentFolder.string()));
  }
  // The paths below are cut by the length of this one, plus 1 for the slash, to make them
  // relative; canonical() removes any trailing slash that would shift the cut.
  folder = std::filesystem::canonical(contentFolder);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) Index(entry.path().native().substr(folder.native().size() + 1));
  }
}

// Indexed like a file on disk, but already parsed, so Document() does not read it. It replaces a
// document known under the same path.
void ContentLibrary::Add(const std::string& path, Node document) {
  Index(path);
  files[path] = std::move(document);
}

void ContentLibrary::Index(const std::string& path) {
  // A path that is already known stops here; listing it twice would make a template's name
  // ambiguous with itself.
  if (!files.try_emplace(path).second || !path.starts_with(TEMPLATES) || !path.ends_with(YAML)) return;
  const std::string stem = path.substr(0, path.size() - YAML.size());
  // Each tail of the path becomes a name: "templates/enemies/bat.yaml" can be called "enemies/bat"
  // or "bat".
  for (size_t slash = stem.find('/'); slash != std::string::npos; slash = stem.find('/', slash + 1)) {
    templates[stem.substr(slash + 1)].push_back(path);
  }
}

std::vector<std::string> ContentLibrary::NamesBetween(std::string_view prefix,
                                                      std::string_view suffix) const {
  std::vector<std::string> names;
  // The files are sorted by path, so those with one prefix stand together, and the loop can end at
  // the first that lacks it.
  for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix);
       ++file) {
    const std::string& path = file->first;
    if (path.ends_with(suffix))
      names.push_back(path.substr(prefix.size(), path.size() - prefix.size() - suffix.size()));
  }
  return names;
}

const Node& ContentLibrary::Document(std::string_view path) {
  const auto file = files.find(path);
  if (file == files.end()) throw ContentError(UnknownName("file", path, KeysOf(files)));
  // A null node marks a file that is listed but not read yet. That is why an empty file is refused
  // below: it would look the same.
  if (file->second.IsNull()) {
    std::ostringstream text;
    text << std::ifstream(folder / path).rdbuf();
    file->second = Node::Parse(text.str(), fmt::format("content/{}", path));
    if (file->second.IsNull()) throw ContentError(fmt::format("content/{}:1: the file is empty", path));
  }
  return file->second;
}

const Node& ContentLibrary::DocumentOfKind(std::string_view kind, std::string_view name, const Node& where) {
  const std::string path = fmt::format("{}s/{}.yaml", kind, name);
  // The folder is the kind with an "s": "scene" and "cave" give "scenes/cave.yaml".
  if (!Has(path)) where.FailUnknown(kind, name, NamesBetween(fmt::format("{}s/", kind), YAML));
  return Document(path);
}

const std::string& ContentLibrary::TemplatePath(std::string_view name, const Node& where) const {
  const auto found = templates.find(name);
  if (found == templates.end()) where.FailUnknown("template", name, KeysOf(templates));
  const auto& paths = found->second;
  // Two templates may share a short name as long as nobody uses it; a longer name with the folder
  // tells them apart.
  if (paths.size() > 1) where.Fail(fmt::format("'{}' could be {} or {}", name, paths[0], paths[1]));
  return paths[0];
}

const Node& ContentLibrary::SceneDocument(std::string_view name, const Node& where) {
  // A level comes before a scene of the same name. If there is neither, the error speaks of a
  // scene and lists only scenes.
  return DocumentOfKind(Has(fmt::format("levels/{}.yaml", name)) ? "level" : "scene", name, where);
}

bool ContentLibrary::HasScene(std::string_view name) const {
  return Has(fmt::format("levels/{}.yaml", name)) || Has(fmt::format("scenes/{}.yaml", name));
}

Sprite ContentLibrary::FindSprite(std::string_view name, const Node& where) {
  // A sprite may have a sheet of its own or belong to one named after its folder: "props/crate"
  // tries the sheets "props/crate" and "props". Without a slash both calls name the same sheet,
  // and the second does nothing.
  if (!sprites.contains(name)) {
    Sheet(name);
    Sheet(name.substr(0, name.rfind('/')));
  }
  if (const auto found = sprites.find(name); found != sprites.end()) return &found->second;
  // Only a failed search reads all the sheets, to have every sprite's name for the error.
  for (const std::string& sheet : NamesBetween("art/", ".sprites")) Sheet(sheet);
  where.FailUnknown("sprite", name, KeysOf(sprites));
}

const std::vector<Sprite>& ContentLibrary::Sheet(std::string_view name) {
  // The entry is made before the file is opened, so a sheet that does not exist is remembered as
  // empty and not looked for again.
  const auto [sheet, isNew] = sheets.try_emplace(std::string(name));
  if (!isNew) return sheet->second;

  std::ifstream list(folder / fmt::format("art/{}.sprites", name));
  SpriteInfo info;
  info.file = folder / fmt::format("art/{}.png", name);
  list >> info.pictureSize.x >> info.pictureSize.y;
  // After the picture's size, each sprite is ten numbers and a name. The loop ends when the
  // numbers run out, which is at once if the file is missing.
  while (list >> info.corner.x >> info.corner.y >> info.size.x >> info.size.y >> info.pivot.x >>
         info.pivot.y >> info.border.x >> info.border.y >> info.border.z >> info.border.w) {
    // The name is the rest of the line and may contain spaces.
    std::getline(list >> std::ws, info.name);
    // The map holds the sprite and the sheet only points to it. A name that comes up again
    // overwrites the first sprite in place, so older pointers show the new data.
    sheet->second.push_back(&(sprites[info.name] = info));
  }
  return sheet->second;
}

// Looks only at the list of files; the sound itself is not opened.
void ContentLibrary::RequireSound(std::string_view name, const Node& where) const {
  if (!Has(fmt::format("sounds/{}.wav", name)))
    where.FailUnknown("sound", name, NamesBetween("sounds/", ".wav"));
}

void ContentLibrary::RequireMusic(std::string_view name, const Node& where) const {
  if (!Has(fmt::format("music/{}.ogg", name)))
    where.FailUnknown("music", name, NamesBetween("music/", ".ogg"));
}

// The number is the one written beside the name in the project's `layers`, not the position in the
// map.
int ContentLibrary::LayerNumber(std::string_view name, const Node& where) {
  const Node& layers = Project().Require("layers");
  if (const Node* number = layers.Find(name)) return number->Integer();
  std::vector<std::string> known;
  for (const auto& layer : layers.Entries()) known.push_back(layer.Name());
  where.FailUnknown("layer", name, known);
}

void ContentLibrary::RequireTag(std::string_view name, const Node& where) {
  std::vector<std::string> known;
  for (const Node& tag : Project().Require("tags").Items()) {
    if (tag.Text() == name) return;
    known.push_back(tag.Text());
  }
  where.FailUnknown("tag", name, known);
}

}  // namespace Engine
