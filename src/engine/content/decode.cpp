/*
 * Reads content nodes into the plain kinds of field and reports, at the node's own place, a value
 * that does not fit. Names of sprites, sounds, templates and layers are checked against the
 * content library while they are read, so a wrong name fails at load and not at first use. Links
 * to objects go through the Reader.
 */
#include "engine/content/decode.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>

#include "engine/content/library.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

// Reads a list of `least` or more numbers over the first of `values`, leaving the rest as they are.
void ReadNumbers(const Node& node, std::initializer_list<float*> values, size_t least,
                 std::string_view form) {
  if (!node.IsList() || node.Items().size() < least || node.Items().size() > values.size()) {
    node.Fail(fmt::format("expected {}", form));
  }
  // A shorter list leaves the later values untouched: [4, 5] read over a Vec3 of (0, 0, 7) gives
  // (4, 5, 7).
  for (size_t i = 0; i < node.Items().size(); ++i) *values.begin()[i] = node.Items()[i].Number();
}

std::string TextOrEmpty(const Node& node) { return node.IsNull() ? "" : node.Text(); }

}  // namespace

void Decode(const Node& node, bool& value, Reader&) { value = node.Flag(); }
void Decode(const Node& node, int& value, Reader&) { value = node.Integer(); }
void Decode(const Node& node, float& value, Reader&) { value = node.Number(); }
void Decode(const Node& node, std::string& value, Reader&) { value = TextOrEmpty(node); }
void Decode(const Node& node, Node& value, Reader&) { value = node; }
void Decode(const Node& node, Vec2& value, Reader&) { ReadNumbers(node, {&value.x, &value.y}, 2, "[x, y]"); }

void Decode(const Node& node, Vec3& value, Reader&) {
  ReadNumbers(node, {&value.x, &value.y, &value.z}, 2, "[x, y] or [x, y, z]");
}

void Decode(const Node& node, Color& value, Reader&) {
  const auto parsed = node.IsText() ? ParseColor(node.Text()) : std::nullopt;
  // Sets a fourth value before numbers are read, so [r, g, b] takes its alpha from WHITE. A text
  // that is no colour ends up in ReadNumbers(), which refuses it because it is not a list.
  value = parsed.value_or(WHITE);
  if (!parsed) ReadNumbers(node, {&value.r, &value.g, &value.b, &value.a}, 3, "\"#rrggbb\" or [r, g, b, a]");
}

void Decode(const Node& node, Curve& value, Reader&) {
  value.keys.clear();
  for (const Node& item : node.Items()) {
    Curve::Key key{};
    ReadNumbers(item, {&key.time, &key.value}, 2, "[time, value]");
    // Equal times are allowed, so a curve can jump from one value to another.
    if (!value.keys.empty() && key.time < value.keys.back().time) item.Fail("expected keys in order of time");
    value.keys.push_back(key);
  }
}

void Decode(const Node& node, Sprite& value, Reader&) {
  value = node.IsNull() ? nullptr : Content().FindSprite(node.Text(), node);
}

void Decode(const Node& node, SoundName& value, Reader&) {
  value = TextOrEmpty(node);
  if (!value.empty()) Content().RequireSound(value, node);
}

void Decode(const Node& node, Template& value, Reader&) {
  value = TextOrEmpty(node);
  // Called only for its check, which fails for an unknown or ambiguous name; the path is not kept.
  if (value) Content().TemplatePath(value.name, node);
}

void Decode(const Node& node, LayerMask& value, Reader&) {
  value = {};
  for (const Node& layer : node.Items())
    value = value | LayerMask::Of(Content().LayerNumber(layer.Text(), layer));
}

void Decode(const Node& node, Ref<SceneObject>& value, Reader& reader) {
  value = node.IsNull() ? nullptr : &reader.Follow(node);
}

// Gives the number of the member, not its place in the list: the first name stands for
// FIRST_NAMED_VALUE. Empty names are numbers without a member; they keep the places of the others
// right and are left out of the error's choices.
int DecodeMember(const Node& node, std::span<const std::string_view> names) {
  std::vector<std::string> known;
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i].empty()) continue;
    if (names[i] == node.Text()) return static_cast<int>(i) + Detail::FIRST_NAMED_VALUE;
    known.emplace_back(names[i]);
  }
  node.FailUnknown("choice", node.Text(), known);
}

void FailLink(const Node& link, const std::type_info& wanted) {
  // __cxa_demangle() allocates the text with malloc(), so it has to go back through free(). It
  // gives null on failure, and then the raw name is shown.
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(wanted.name(), nullptr, nullptr, nullptr), std::free);
  link.Fail(fmt::format("expected '{}' to have a {}", link.Text(), name ? name.get() : wanted.name()));
}

}  // namespace Engine
