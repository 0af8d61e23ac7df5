#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/content/registry.h"
#include "engine/content/scope.h"

namespace Engine {

// An object as content describes it, with all templates, parameters and overrides worked out.
struct Blueprint {
  struct Piece {
    Node key;  // The class name, and a number after it for a second component of a class.
    const Registry::Class* componentClass;
    Node fields;
  };

  std::string name, tag;
  int layer = 0;
  bool active = true;
  Vec3 position, angles, scale{1, 1, 1};
  std::vector<Piece> components;
  std::vector<Blueprint> children;
  // The lines that led to it, the nearest first: a template's name where it was used, a scene's `extends`.
  std::vector<Node> madeBy;
};

// Turns scene and template documents into blueprints. Throws a ContentError for broken content.
class BlueprintMaker {
 public:
  BlueprintMaker();

  // The scene's objects are the children of the result.
  Blueprint MakeScene(std::string_view name);
  Blueprint MakeTemplate(std::string_view name, const Node& arguments = {});

  // The paths of the templates and the names of the classes that have gone into blueprints so far.
  std::set<std::string, std::less<>> usedTemplates, usedClasses;

 private:
  void AddScene(const Node& document, const Node& arguments, Blueprint& root);
  // `place` is the `at` of the line that has led to this object, for templates to see.
  Blueprint MakeObject(const Node& object, const Node& place);
  Blueprint UseTemplate(const Node& name, const Node& arguments, const Node& place);
  void Apply(const Node& object, Blueprint& blueprint);
  void ApplyComponent(const Node::Entry& entry, Blueprint& blueprint);
  void ApplyOverrides(const Node& overrides, Blueprint& blueprint);
  void AddChildren(const Node& list, Blueprint& blueprint);

  Scope sceneValues;
  int depth = 0;
};

}  // namespace Engine
