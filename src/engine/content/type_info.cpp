/*
 * Finds, reads and checks what a class lets content set or call, and resolves links between scene
 * objects. ReadField goes from a key to the field's address, reads the value into it and applies
 * its limit; CheckRules judges the whole object. Inherit copies a base's entries, wrapped so that
 * they first convert the object pointer. Reader::Follow searches from the link's owner outwards,
 * then from the scene's roots.
 */
#include "engine/content/type_info.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

using Objects = std::span<SceneObject* const>;

// The object at `path` from one of `objects` or from any object below them, shallowest first.
SceneObject* Search(Objects objects, std::string_view path) {
  // Without a slash this is npos, and substr then takes the whole path as the name. Otherwise
  // "room/door" matches "room" here and leaves "door" to Find.
  const size_t slash = path.find('/');
  for (SceneObject* object : objects) {
    if (object->Name() != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return object;
    if (const auto found = object->Find(path.substr(slash + 1))) return found.Get();
  }
  for (SceneObject* object : objects) {
    if (SceneObject* found = Search(object->Children(), path)) return found;
  }
  return nullptr;
}

void CollectNames(Objects objects, std::vector<std::string>& names) {
  for (SceneObject* object : objects) {
    names.push_back(object->Name());
    CollectNames(object->Children(), names);
  }
}

// The last of that name, so that a class's own entry hides an inherited one.
template <class Entry>
const Entry* FindLast(const std::vector<Entry>& entries, std::string_view name) {
  const auto found =
      std::find_if(entries.rbegin(), entries.rend(), [&](auto& entry) { return entry.name == name; });
  return found == entries.rend() ? nullptr : &*found;
}

}  // namespace

const TypeInfo::Field* TypeInfo::FindField(std::string_view fieldName) const {
  return FindLast(fields, fieldName);
}

const TypeInfo::Field& TypeInfo::RequireField(std::string_view fieldName, const Node& where) const {
  if (const Field* field = FindField(fieldName)) return *field;
  std::vector<std::string> known;
  for (const Field& field : fields) known.emplace_back(field.name);
  where.FailUnknown("field", fieldName, known);
}

const TypeInfo::Operation* TypeInfo::FindOperation(std::string_view operationName) const {
  return FindLast(operations, operationName);
}

// The limit looks at the field after it is written, so a refused value is already in place when
// the failure is thrown.
void TypeInfo::ReadField(const Node::Entry& entry, void* self, Reader& reader) const {
  const Field& field = RequireField(entry.Name(), entry.key);
  void* address = field.address(self);
  field.read(entry.value, address, reader);
  if (field.check) field.check(entry.value, address);
}

void TypeInfo::CheckRules(const void* self, const Node& where) const {
  for (const Rule& rule : rules) {
    if (!rule.holds(self)) where.Fail(rule.problem);
  }
}

// Must run before the class adds its own entries, because FindLast prefers later ones. Over
// several levels the conversions nest, one per level.
void TypeInfo::Inherit(const TypeInfo& base, void* (*toBase)(void*)) {
  for (const Field& field : base.fields) {
    fields.push_back(field);
    // Holds a reference into `base`, which must therefore stay in place and unchanged; TypeOf's
    // static descriptions do.
    fields.back().address = [&field, toBase](void* self) { return field.address(toBase(self)); };
  }
  for (const Operation& operation : base.operations) {
    operations.push_back(
        {operation.name, [&operation, toBase](void* self, const Node& argument, Reader& reader) {
           // A static_cast keeps null as null, so a call without a target still reaches the base's
           // operation as one.
           operation.call(toBase(self), argument, reader);
         }});
  }
  for (const Rule& rule : base.rules) {
    rules.push_back({rule.problem, [&rule, toBase](const void* self) {
                       // The const is dropped only to pass through `toBase`; the rule gets a const
                       // pointer again.
                       return rule.holds(toBase(const_cast<void*>(self)));
                     }});
  }
  // Overwrites the order, so a class must set its own after inheriting.
  order = base.order;
}

// A path that starts with a dot is looked up from the owner alone. Another is tried below the
// owner, then as the owner's name, then likewise for each parent, so a "door" in the same room is
// found before one in the next.
SceneObject& Reader::Follow(const Node& link) const {
  const std::string& path = link.Text();
  if (path.starts_with('.')) {
    if (const auto found = owner->Find(path)) return *found;
  } else {
    for (SceneObject* scope = owner; scope; scope = scope->Parent().Get()) {
      if (SceneObject* found = Search(scope->Children(), path)) return *found;
      if (scope->Name() == path) return *scope;
    }
    if (SceneObject* found = Search(roots, path)) return *found;
  }
  std::vector<std::string> known;
  CollectNames(roots, known);
  link.FailUnknown("object", path, known);
}

}  // namespace Engine
