#pragma once

#include <cstdint>
#include <string>

#include "engine/base/math.h"

// The kinds of field that name a piece of content. A scene that names a missing one is refused at load.
namespace Engine {

// A box in a baked picture. Measures are game units from the picture's top left, y down.
struct SpriteInfo {
  std::string name;
  std::string file;  // The PNG's full path.
  Vec2 pictureSize;
  Vec2 corner, size;
  Vec2 pivot;        // From the box's top left.
  glm::vec4 border;  // Left, top, right, bottom.
};

// Null for no sprite. It lives as long as the world; code finds one with Content().FindSprite().
using Sprite = const SpriteInfo*;

// The name of a sound group, or empty for silence.
struct SoundName : std::string {
  using std::string::string;
  SoundName(std::string name) : std::string(std::move(name)) {}
};

// The name of an object template, or empty for none.
struct Template {
  Template() = default;
  Template(std::string name) : name(std::move(name)) {}
  Template(const char* name) : name(name) {}
  explicit operator bool() const { return !name.empty(); }

  std::string name;
};

struct LayerMask {
  static constexpr LayerMask All() { return {~0u}; }
  static constexpr LayerMask Of(int layer) { return {1u << layer}; }
  constexpr bool Contains(int layer) const { return (bits >> layer) & 1; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask Without(int layer) const { return {bits & ~(1u << layer)}; }

  uint32_t bits = 0;
};

}  // namespace Engine
