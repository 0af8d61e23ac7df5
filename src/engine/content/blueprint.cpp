/*
 * Expands scene and template documents into trees of Blueprint values. MakeScene() and
 * MakeTemplate() lead to AddScene() and UseTemplate(), which bind a document's parameters in a
 * Scope, expand its entries with them and pass the objects on to MakeObject(). That starts from
 * the used template, if there is one, and Apply() lays the object's own entries over it, so the
 * outermost user has the last word. The calls recurse as documents use each other; they share
 * `depth`, which limits this, and `sceneValues`, which stands behind the scope of each document.
 */
#include "engine/content/blueprint.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/content/library.h"

namespace Engine {
namespace {

constexpr int DEEPEST_NESTING = 32;
constexpr std::string_view OBJECT_KEYS[] = {"name",  "tag",   "layer",    "active", "at",
                                            "angle", "scale", "children", "use",    "override"};

// The capital letter alone tells a component from a parameter, so an argument under a capitalised
// name would never reach its template.
bool IsComponentKey(std::string_view key) {
  return !key.empty() && std::isupper(static_cast<unsigned char>(key[0]));
}
bool IsObjectKey(std::string_view key) {
  return std::ranges::find(OBJECT_KEYS, key) != std::end(OBJECT_KEYS);
}

template <class Wanted>
Node Filtered(const Node& map, Wanted wanted) {
  std::vector<Node::Entry> entries;
  std::ranges::copy_if(map.Entries(), std::back_inserter(entries), wanted, &Node::Entry::Name);
  return map.WithEntries(std::move(entries));
}

// The entries of `changes` laid over those of `base`; maps inside them merge likewise.
Node Merged(const Node& base, const Node& changes) {
  // Only maps merge; a list or a single value is replaced as a whole. {a: {x: 1, y: 2}} with {a:
  // {y: 5}, b: 3} gives {a: {x: 1, y: 5}, b: 3}.
  if (!base.IsMap() || !changes.IsMap()) return changes;
  std::vector<Node::Entry> entries(base.Entries().begin(), base.Entries().end());
  for (const Node::Entry& change : changes.Entries()) {
    const auto old = std::ranges::find(entries, change.Name(), &Node::Entry::Name);
    if (old == entries.end()) {
      entries.push_back(change);
    } else {
      old->value = Merged(old->value, change.value);
    }
  }
  return changes.WithEntries(std::move(entries));
}

void RefuseUnknown(const Node& arguments, const Node& parameters = {}) {
  for (const auto& [key, value] : arguments.Entries()) {
    if (parameters.Find(key.Text())) continue;
    std::vector<std::string> known(std::begin(OBJECT_KEYS), std::end(OBJECT_KEYS));
    for (const Node::Entry& parameter : parameters.Entries()) known.push_back(parameter.Name());
    key.FailUnknown("parameter", key.Text(), known);
  }
}

// Gives each of a document's parameters its argument, or else its default.
void Bind(const Node& parameters, const Node& arguments, Scope& scope) {
  RefuseUnknown(arguments, parameters);
  for (const auto& [key, fallback] : parameters.Entries()) {
    const Node* argument = arguments.Find(key.Text());
    // An argument is taken as given, while a default is expanded in the scope as filled so far, so
    // it can refer to parameters listed before it.
    scope.Set(key.Text(), argument ? *argument : scope.Expand(fallback));
  }
}

// Goes down one name at a time: "body/arm" finds "body" here, then "arm" among its children. Of
// several children with the same name the first is taken.
Blueprint& ChildAt(Blueprint& blueprint, std::string_view path, const Node& where) {
  const size_t slash = path.find('/');
  const auto child = std::ranges::find(blueprint.children, path.substr(0, slash), &Blueprint::name);
  if (child == blueprint.children.end()) {
    std::vector<std::string> known;
    for (const Blueprint& other : blueprint.children) known.push_back(other.name);
    where.FailUnknown("child", path.substr(0, slash), known);
  }
  return slash == std::string_view::npos ? *child : ChildAt(*child, path.substr(slash + 1), where);
}

// Counts how deeply documents use each other, so that a circle is an error and not a crash.
class Nesting {
 public:
  Nesting(int& depth, const Node& where) : depth(depth) {
    // This has to fail before the count goes up, since a constructor that throws gets no
    // destructor call to bring it down again.
    if (depth >= DEEPEST_NESTING) where.Fail("this uses itself");
    ++depth;
  }
  ~Nesting() { --depth; }

 private:
  int& depth;
};

}  // namespace

BlueprintMaker::BlueprintMaker() {
  const Node values = Content().Project()["values"];
  for (const auto& [key, value] : values.Entries()) sceneValues.Set(key.Text(), value);
}

Blueprint BlueprintMaker::MakeScene(std::string_view name) {
  Blueprint root;
  AddScene(Content().SceneDocument(name), {}, root);
  return root;
}

Blueprint BlueprintMaker::MakeTemplate(std::string_view name, const Node& arguments) {
  return UseTemplate(Node::Of(std::string(name)), arguments, {});
}

void BlueprintMaker::AddScene(const Node& document, const Node& arguments, Blueprint& root) {
  const Nesting nesting(depth, document);
  document.AllowKeys({"params", "extends", "with", "override", "objects"});
  const Node parameters = document["params"];
  Scope scope(&sceneValues);
  Bind(parameters, arguments, scope);
  for (const auto& [key, value] : parameters.Entries()) {
    // Kept in sceneValues and not in the local scope, so that templates see a scene's parameter
    // too: `speed` is `scene_speed` to them. It must happen before any object is made.
    sceneValues.Set("scene_" + key.Text(), scope.Lookup(key.Text(), key));
  }
  // The base scene adds its objects to the same root first, so that this scene's overrides can
  // reach them by name. Its arguments are expanded here, with this scene's parameters.
  if (const Node* base = document.Find("extends")) {
    const size_t own = root.children.size();
    try {
      AddScene(Content().SceneDocument(base->Text(), *base), scope.Expand(document["with"]), root);
    } catch (const ContentError& failure) {
      throw base->Within(failure);
    }
    // A base of the base has already added its own line by now, which keeps the nearest line
    // first.
    for (size_t i = own; i < root.children.size(); ++i) root.children[i].madeBy.push_back(*base);
  }
  AddChildren(scope.Expand(document["objects"]), root);
  ApplyOverrides(scope.Expand(document["override"]), root);
}

Blueprint BlueprintMaker::MakeObject(const Node& object, const Node& place) {
  // What is neither a component nor an entry of every object must be an argument: of {use: crate,
  // at: [1, 2], weight: 3, Light: {}} only `weight` is left.
  const Node arguments =
      Filtered(object, [](auto& key) { return !IsComponentKey(key) && !IsObjectKey(key); });
  const Node* use = object.Find("use");
  const Node* at = object.Find("at");
  Blueprint blueprint = use ? UseTemplate(*use, arguments, at ? *at : place) : Blueprint();
  if (!use) RefuseUnknown(arguments);
  // Comes after the template, so that the object's entries replace or extend what the template has
  // set.
  Apply(object, blueprint);
  return blueprint;
}

Blueprint BlueprintMaker::UseTemplate(const Node& name, const Node& arguments, const Node& place) {
  const Nesting nesting(depth, name);
  const std::string& path = Content().TemplatePath(name.Text(), name);
  usedTemplates.insert(path);
  const Node& document = Content().Document(path);
  const Node parameters = document["params"];
  for (const auto& [key, value] : parameters.Entries()) {
    if (IsObjectKey(key.Text()))
      key.Fail(fmt::format("every object has '{}', so it cannot be a parameter", key.Text()));
  }

  Scope scope(&sceneValues);
  // Without a usable place, at_x and at_y are still set, to 0, so a template can refer to them
  // wherever it is used from.
  const bool placed = place.IsList() && place.Items().size() >= 2;
  scope.Set("at_x", placed ? place.Items()[0] : Node::Of("0"));
  scope.Set("at_y", placed ? place.Items()[1] : Node::Of("0"));
  Bind(parameters, arguments, scope);
  Blueprint blueprint;
  try {
    // The parameters are bound by now and must be left out, or MakeObject() would take "params"
    // itself for an argument.
    blueprint =
        MakeObject(scope.Expand(Filtered(document, [](auto& key) { return key != "params"; })), place);
  } catch (const ContentError& failure) {
    throw name.Within(failure);
  }
  // "enemies/bat" becomes "bat"; without a slash, rfind() gives npos, and adding 1 wraps to 0,
  // which keeps the whole name. If a template is built on another and neither sets a name, the
  // inner one's name is there first and stays.
  if (blueprint.name.empty()) blueprint.name = name.Text().substr(name.Text().rfind('/') + 1);
  blueprint.madeBy.push_back(name);
  return blueprint;
}

void BlueprintMaker::Apply(const Node& object, Blueprint& blueprint) {
  // None of the kinds decoded here follows links, so the reader can be an empty one.
  Reader reader(nullptr, {});
  for (const Node::Entry& entry : object.Entries()) {
    const std::string& key = entry.Name();
    const Node& value = entry.value;
    if (IsComponentKey(key)) {
      ApplyComponent(entry, blueprint);
    } else if (key == "name") {
      blueprint.name = value.Text();
    } else if (key == "tag") {
      Decode(value, blueprint.tag, reader);
      if (!blueprint.tag.empty()) Content().RequireTag(blueprint.tag, value);
    } else if (key == "layer") {
      blueprint.layer = Content().LayerNumber(value.Text(), value);
    } else if (key == "active") {
      blueprint.active = value.Flag();
    } else if (key == "at") {
      Decode(value, blueprint.position, reader);
    } else if (key == "angle") {
      // A single number turns the object about z and leaves the other two angles as they are.
      value.IsList() ? Decode(value, blueprint.angles, reader) : Decode(value, blueprint.angles.z, reader);
    } else if (key == "scale") {
      // A single number scales x and y alike: 2 is read as [2, 2], and z keeps its value, as it
      // does for any list of two.
      Decode(value.IsList() ? value : value.WithItems({value, value}), blueprint.scale, reader);
    } else if (key == "children") {
      AddChildren(value, blueprint);
    }
  }
  // Waits until the loop is done, so that it finds the children made there, wherever `override`
  // stands among the entries.
  ApplyOverrides(object["override"], blueprint);
}

// Pieces are matched by the whole key and classes by the part before the space: "BoxCollider 2" is
// a piece apart from "BoxCollider" but of the same class. Removing a piece that is not there does
// nothing.
void BlueprintMaker::ApplyComponent(const Node::Entry& entry, Blueprint& blueprint) {
  auto& pieces = blueprint.components;
  const auto piece =
      std::ranges::find_if(pieces, [&](auto& other) { return other.key.Text() == entry.Name(); });
  if (entry.value.IsText() && entry.value.Text() == "remove") {
    if (piece != pieces.end()) pieces.erase(piece);
  } else if (piece != pieces.end()) {
    // A bare key with no value leaves an existing component alone; merging a null would replace
    // all its fields.
    if (!entry.value.IsNull()) piece->fields = Merged(piece->fields, entry.value);
  } else {
    const std::string className = entry.Name().substr(0, entry.Name().find(' '));
    pieces.push_back({entry.key, &Use<Registry>().Require(className, entry.key), entry.value});
    usedClasses.insert(className);
  }
}

void BlueprintMaker::ApplyOverrides(const Node& overrides, Blueprint& blueprint) {
  for (const auto& [path, changes] : overrides.Entries()) {
    // The child is already made, so it is too late to choose a template or to pass arguments; both
    // are refused here.
    RefuseUnknown(Filtered(
        changes, [](auto& key) { return key == "use" || !(IsComponentKey(key) || IsObjectKey(key)); }));
    Apply(changes, ChildAt(blueprint, path.Text(), path));
  }
}

void BlueprintMaker::AddChildren(const Node& list, Blueprint& blueprint) {
  for (const Node& item : list.Items()) {
    // Lists inside the list are flattened and nulls skipped, so an entry may expand to several
    // objects or to none: [a, [b, null], c] adds a, b and c.
    if (item.IsList() || item.IsNull()) {
      AddChildren(item, blueprint);
    } else {
      blueprint.children.push_back(MakeObject(item, {}));
    }
  }
}

}  // namespace Engine
