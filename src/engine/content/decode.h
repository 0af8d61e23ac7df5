/*
 * Chooses by overload how a field of a given type is filled from a content node. Containers,
 * optionals and records call Decode() again for what they hold, down to the single values, and
 * pass the same Reader along for links between objects. A failure names the node where it
 * happened.
 */
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/curve.h"
#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/content/assets.h"
#include "engine/content/type_info.h"

// How each kind of field is read from content. Another kind needs only an overload of Decode() beside it, or,
// for a record of several values, a Describe() of its own.
namespace Engine {

// Schema and TypeOf() are only declared here. The templates below use them in ways that depend on
// their own types, so the definitions are needed only where a record is really decoded.
template <class T>
class Schema;
template <class T>
const TypeInfo& TypeOf();

void Decode(const Node& node, bool& value, Reader&);
void Decode(const Node& node, int& value, Reader&);
void Decode(const Node& node, float& value, Reader&);
void Decode(const Node& node, std::string& value, Reader&);
void Decode(const Node& node, Vec2& value, Reader&);
void Decode(const Node& node, Vec3& value, Reader&);
void Decode(const Node& node, Color& value, Reader&);
void Decode(const Node& node, Curve& value, Reader&);
void Decode(const Node& node, Sprite& value, Reader&);
void Decode(const Node& node, SoundName& value, Reader&);
void Decode(const Node& node, Template& value, Reader&);
void Decode(const Node& node, LayerMask& value, Reader&);
void Decode(const Node& node, Node& value, Reader&);
void Decode(const Node& node, Ref<SceneObject>& value, Reader& reader);

int DecodeMember(const Node& node, std::span<const std::string_view> names);
// Does not return, which lets callers go on as if the link had been good.
[[noreturn]] void FailLink(const Node& link, const std::type_info& wanted);

template <class Enum>
requires std::is_enum_v<Enum>
void Decode(const Node& node, Enum& value, Reader&) {
  value = static_cast<Enum>(DecodeMember(node, Detail::MEMBER_NAMES<Enum>));
}

// `Object` is a parameter only to put off the look into SceneObject until this is instantiated, so
// this header does not need the full class. A Ref<SceneObject> goes to the plain overload above,
// which is preferred to a template.
template <class T, class Object = SceneObject>
void Decode(const Node& node, Ref<T>& value, Reader& reader) {
  value = node.IsNull() ? nullptr : static_cast<Object&>(reader.Follow(node)).template Get<T>();
  // Null in content is a valid empty link; an object without the wanted component is an error.
  if (!value && !node.IsNull()) FailLink(node, typeid(T));
}

template <class Record>
requires requires(Schema<Record>& schema) { Record::Describe(schema); }
// Fields that the node does not mention keep the values they have. The rules are checked last,
// when all the given fields are in place, as a rule may concern several of them.
void Decode(const Node& node, Record& value, Reader& reader) {
  for (const Node::Entry& entry : node.Entries()) TypeOf<Record>().ReadField(entry, &value, reader);
  TypeOf<Record>().CheckRules(&value, node);
}

template <class T>
void Decode(const Node& node, std::optional<T>& value, Reader& reader) {
  // Null means no value. Otherwise a fresh T is made first and read into, so nothing of an earlier
  // value shines through.
  value.reset();
  if (!node.IsNull()) Decode(node, value.emplace(), reader);
}

template <class T>
void Decode(const Node& node, std::vector<T>& values, Reader& reader) {
  values.clear();
  for (const Node& item : node.Items()) {
    // Decoding into a local value makes each item start from T's defaults. It also works for a
    // vector of bool, whose elements cannot be bound to a bool&.
    T value{};
    Decode(item, value, reader);
    values.push_back(std::move(value));
  }
}

template <class T, size_t COUNT>
void Decode(const Node& node, std::array<T, COUNT>& values, Reader& reader) {
  // Unlike a vector, an array takes exactly its own number of items; fewer would leave some of the
  // old values.
  if (node.Items().size() != COUNT) node.Fail("expected a list of " + std::to_string(COUNT));
  for (size_t i = 0; i < COUNT; ++i) Decode(node.Items()[i], values[i], reader);
}

template <class T, class Less>
void Decode(const Node& node, std::map<std::string, T, Less>& values, Reader& reader) {
  values.clear();
  // operator[] creates the entry with default values, and Decode() then fills it in place.
  for (const Node::Entry& entry : node.Entries()) Decode(entry.value, values[entry.Name()], reader);
}

// A value that no field holds, such as the argument of a call.
template <class T>
T Decoded(const Node& node, Reader& reader) {
  T value{};
  Decode(node, value, reader);
  return value;
}

}  // namespace Engine
