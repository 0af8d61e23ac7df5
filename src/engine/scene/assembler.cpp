#include "engine/scene/assembler.h"

#include "engine/scene/component.h"

namespace Engine {

Assembler::Assembler(std::span<const Blueprint> blueprints, std::span<SceneObject* const> neighbours) {
  for (const Blueprint& blueprint : blueprints) roots.push_back(&Make(blueprint, nullptr));
  std::vector<SceneObject*> reachable = roots;
  reachable.insert(reachable.end(), neighbours.begin(), neighbours.end());

  for (const auto& [component, piece] : made) {
    Reader reader(component->object, reachable);
    for (const Node::Entry& entry : piece->fields.Entries()) {
      if (entry.Name() == "enabled") {
        component->enabled = entry.value.Flag();
      } else {
        component->type->ReadField(entry, dynamic_cast<void*>(component), reader);
      }
    }
  }
  for (const auto& [component, piece] : made) {
    Reader reader(component->object, reachable);
    const Node& where = piece->fields.IsMap() ? piece->fields : piece->key;
    component->type->CheckRules(dynamic_cast<void*>(component), where);
    component->OnLoad(where, reader);
  }
}

SceneObject& Assembler::Make(const Blueprint& blueprint, SceneObject* parent) {
  SceneObject& object = *objects.emplace_back(std::make_unique<SceneObject>(blueprint.name));
  object.tag = blueprint.tag;
  object.layer = blueprint.layer;
  object.active = blueprint.active;
  object.localPosition = blueprint.position;
  object.localRotation = RotationFromEuler(blueprint.angles);
  object.localScale = blueprint.scale;
  object.parent = parent;
  for (const Blueprint::Piece& piece : blueprint.components) {
    made.emplace_back(&object.Attach(piece.componentClass->make(), piece.componentClass->type()), &piece);
  }
  for (const Blueprint& child : blueprint.children) object.children.push_back(&Make(child, &object));
  return object;
}

}  // namespace Engine
