#pragma once

#include <span>
#include <vector>

#include "engine/content/blueprint.h"
#include "engine/scene/scene_object.h"

namespace Engine {

// Makes objects from blueprints, asleep and outside any scene. Broken content throws a ContentError and
// leaves nothing behind.
class Assembler {
 public:
  // Links may lead into the new objects, or else to `neighbours`.
  Assembler(std::span<const Blueprint> blueprints, std::span<SceneObject* const> neighbours);

  std::vector<std::unique_ptr<SceneObject>> objects;
  std::vector<SceneObject*> roots;

 private:
  SceneObject& Make(const Blueprint& blueprint, SceneObject* parent);

  std::vector<std::pair<Component*, const Blueprint::Piece*>> made;
};

}  // namespace Engine
