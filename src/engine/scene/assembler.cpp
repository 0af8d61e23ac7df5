/*
 * Builds whole trees of objects from blueprints in three passes. Make() first creates each object
 * and component and notes which piece it came from. Then all fields are read, and last the rules
 * are checked and OnLoad() runs. The order matters: a link may lead to an object made later, and
 * OnLoad() may meet components whose fields must already be filled.
 */
#include "engine/scene/assembler.h"

#include "engine/scene/component.h"

namespace Engine {
namespace {

// Fills `path` with the blueprints from `blueprint` down to the one that holds `piece`, if it is below.
bool FindPath(const Blueprint& blueprint, const Blueprint::Piece* piece,
              std::vector<const Blueprint*>& path) {
  path.push_back(&blueprint);
  // Compares addresses, so two pieces with equal content are not confused.
  if (std::ranges::any_of(blueprint.components, [&](const auto& own) { return &own == piece; })) return true;
  for (const Blueprint& child : blueprint.children) {
    if (FindPath(child, piece, path)) return true;
  }
  path.pop_back();
  return false;
}

// The failure of a component, told also from each line that used a template on the way to it.
ContentError TracedTo(std::span<const Blueprint> blueprints, const Blueprint::Piece* piece,
                      const ContentError& failure) {
  std::vector<const Blueprint*> path;
  for (const Blueprint& root : blueprints) {
    if (FindPath(root, piece, path)) break;
  }
  ContentError traced = failure;
  // Goes from the innermost blueprint out to the root, so the outermost line wraps the error last.
  // With an empty path the failure comes back unchanged.
  for (auto blueprint = path.rbegin(); blueprint != path.rend(); ++blueprint) {
    for (const Node& line : (*blueprint)->madeBy) traced = line.Within(traced);
  }
  return traced;
}

}  // namespace

Assembler::Assembler(std::span<const Blueprint> blueprints, std::span<SceneObject* const> neighbours) {
  for (const Blueprint& blueprint : blueprints) roots.push_back(&Make(blueprint, nullptr));
  std::vector<SceneObject*> reachable = roots;
  reachable.insert(reachable.end(), neighbours.begin(), neighbours.end());

  const auto each = [&](const auto& work) {
    for (const auto& [component, piece] : made) {
      Reader reader(component->object, reachable);
      try {
        work(*component, *piece, reader);
      } catch (const ContentError& failure) {
        // Leaving the constructor by an exception destroys `objects`, and with it all that was
        // made so far.
        throw TracedTo(blueprints, piece, failure);
      }
    }
  };
  each([](Component& component, const Blueprint::Piece& piece, Reader& reader) {
    for (const Node::Entry& entry : piece.fields.Entries()) {
      if (entry.Name() == "enabled") {
        // Set directly, not through SetEnabled(), which would refresh the component before it is
        // loaded.
        component.enabled = entry.value.Flag();
      } else {
        // The cast gives the start of the complete object, which need not be where its Component
        // part lies when a class has several bases.
        component.type->ReadField(entry, dynamic_cast<void*>(&component), reader);
      }
    }
  });
  each([](Component& component, const Blueprint::Piece& piece, Reader& reader) {
    // Without a map of fields, errors point at the component's key instead.
    const Node& where = piece.fields.IsMap() ? piece.fields : piece.key;
    component.type->CheckRules(dynamic_cast<void*>(&component), where);
    component.OnLoad(where, reader);
  });
}

SceneObject& Assembler::Make(const Blueprint& blueprint, SceneObject* parent) {
  // The reference stays good while `objects` grows, since only the pointers move.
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
