#pragma once

#include "engine/scene/component.h"

namespace Engine {

// One property of one object or component, as a clip sees it. Its name is "path.property" (see
// docs/content.md).
class Channel {
 public:
  struct Value {
    glm::vec4 numbers;
    Sprite sprite = nullptr;

    bool operator==(const Value&) const = default;
  };

  Channel(const Node& name, Reader& reader);

  // Whether values in between two keys make sense.
  bool Glides() const { return kind < Kind::Active; }
  bool Turns() const { return kind == Kind::Angle; }
  Value Parse(const Node& node, Reader& reader) const;
  // Notes the present value as the one to return to.
  void Rest();
  const Value& Resting() const { return resting; }
  void Write(const Value& value) const;

 private:
  // Those that glide come first.
  // clang-format off
  enum class Kind {
    X, Y, Z, OffsetX, OffsetY, Angle, Scale, ScaleX, ScaleY, Number, Alpha, Vector, Colour,
    Active, Enabled, Flag, Integer, Picture,
  };
  // clang-format on

  void BindField(const Node& name, std::string_view className, std::string_view fieldName);
  template <class T>
  T& Field() const {
    return *static_cast<T*>(field);
  }

  Kind kind = Kind::X;
  Ref<SceneObject> object;
  Ref<Component> component;
  void* field = nullptr;
  Value resting;
  Vec3 home;
};

}  // namespace Engine
