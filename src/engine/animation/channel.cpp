/*
 * Turns a track name such as "arm/hand.x" into a target that a clip can drive, so that Rig can
 * treat poses, component fields and sprites alike. The constructor finds the object, and for
 * anything but a pose property also the component and its field, and settles on a Kind; Parse,
 * Rest and Write then switch on that Kind. Numbers, flags and colours travel in the four floats of
 * a Value, while pictures use its sprite. Rest must run before Write for the two offset kinds,
 * which are added to the position it notes.
 */
#include "engine/animation/channel.h"

namespace Engine {
namespace {

Channel::Value ValueOf(float number) { return {{number, 0, 0, 0}}; }
Channel::Value ValueOf(Vec2 vector) { return {{vector, 0, 0}}; }
Channel::Value ValueOf(Color color) { return {{color.r, color.g, color.b, color.a}}; }

// Works on a copy, so the object's own vector stays as it is until a setter receives the result.
Vec3 With(Vec3 vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

}  // namespace

Channel::Channel(const Node& name, Reader& reader) {
  const std::string& text = name.Text();
  // The dot is sought only after the last slash, so earlier objects in the path may have dots in
  // their names: "a.b/c.x" gives the path "a.b/c" and the property "x".
  const size_t dot = text.find('.', text.find('/') == std::string::npos ? 0 : text.rfind('/'));
  if (dot == std::string::npos) name.Fail("expected a path, a dot and a property");
  // A name that begins with its dot, such as ".angle", drives the reader's owner itself.
  object = dot == 0 ? reader.Owner() : reader.Follow(name.WithText(text.substr(0, dot)));

  static const std::map<std::string, Kind> POSE = {
      {"x", Kind::X},           {"y", Kind::Y},          {"z", Kind::Z},         {"dx", Kind::OffsetX},
      {"dy", Kind::OffsetY},    {"angle", Kind::Angle},  {"scale", Kind::Scale}, {"scaleX", Kind::ScaleX},
      {"scaleY", Kind::ScaleY}, {"active", Kind::Active}};
  const std::string property = text.substr(dot + 1);
  // Pose names win over component fields, so a field called "scale" can be reached only with its
  // class in front.
  if (const auto pose = POSE.find(property); pose != POSE.end()) {
    kind = pose->second;
  } else if (const size_t split = property.find('.'); split != std::string::npos) {
    BindField(name, property.substr(0, split), property.substr(split + 1));
  } else {
    // "alpha" is one part of the field "color", so the kind that BindField sets is replaced
    // afterwards.
    BindField(name, {}, property == "alpha" ? "color" : property);
    if (property == "alpha") kind = Kind::Alpha;
  }
}

// Without a class name it takes the first component that has such a field.
void Channel::BindField(const Node& name, std::string_view className, std::string_view fieldName) {
  const TypeInfo* type = className.empty() ? nullptr : &Use<Registry>().Require(className, name).type();
  // With a class name the type must be that very one; a component of a derived class does not
  // match.
  const auto found = std::ranges::find_if(object->Components(), [&](const auto& candidate) {
    return type ? &candidate->Type() == type : candidate->Type().FindField(fieldName) != nullptr;
  });
  if (found == object->Components().end()) {
    name.Fail(fmt::format("expected '{}' to have a {}", object->Name(), type ? className : fieldName));
  }
  component = found->get();
  kind = Kind::Enabled;
  // Being enabled goes through the component's setter, so no field address is needed.
  if (fieldName == "enabled") return;

  const TypeInfo::Field& info = component->Type().RequireField(fieldName, name);
  // The cast to void* yields the start of the complete object, whatever base the pointer is of.
  // The field's address is worked out from there.
  field = info.address(dynamic_cast<void*>(component.Get()));
  // Field() later casts the raw pointer on the strength of this match, so a type must be listed
  // here exactly and have its own Kind.
  const std::pair<const std::type_info&, Kind> kinds[] = {
      {typeid(float), Kind::Number}, {typeid(Vec2), Kind::Vector}, {typeid(Color), Kind::Colour},
      {typeid(bool), Kind::Flag},    {typeid(int), Kind::Integer}, {typeid(Sprite), Kind::Picture}};
  const auto match =
      std::ranges::find_if(kinds, [&](const auto& entry) { return entry.first == *info.type; });
  if (match == std::end(kinds)) name.Fail(fmt::format("'{}' cannot be animated", fieldName));
  kind = match->second;
}

Channel::Value Channel::Parse(const Node& node, Reader& reader) const {
  switch (kind) {
    case Kind::Vector:
      return ValueOf(Decoded<Vec2>(node, reader));
    case Kind::Colour:
      return ValueOf(Decoded<Color>(node, reader));
    case Kind::Picture:
      return {{}, Decoded<Sprite>(node, reader)};
    case Kind::Active:
    case Kind::Enabled:
    case Kind::Flag:
      return ValueOf(node.Flag());
    default:
      return ValueOf(node.Number());
  }
}

void Channel::Rest() {
  home = object->LocalPosition();
  resting = [&]() -> Value {
    // clang-format off
    switch (kind) {
      case Kind::X: return ValueOf(home.x);
      case Kind::Y: return ValueOf(home.y);
      case Kind::Z: return ValueOf(home.z);
      // Write adds offsets to home, so they rest at zero: with home.x at 3, a key of 0.5 puts x at
      // 3.5 and resting puts it back at 3.
      case Kind::OffsetX: case Kind::OffsetY: return {};
      // Brings the angle to within half a turn of zero, so 350 is noted as -10.
      case Kind::Angle: return ValueOf(DeltaAngle(0, object->LocalAngle()));
      // Reads y because x is negative on a mirrored object; Write gives x its sign back.
      case Kind::Scale: case Kind::ScaleY: return ValueOf(object->LocalScale().y);
      case Kind::ScaleX: return ValueOf(object->LocalScale().x);
      case Kind::Number: return ValueOf(Field<float>());
      case Kind::Alpha: return ValueOf(Field<Color>().a);
      case Kind::Vector: return ValueOf(Field<Vec2>());
      case Kind::Colour: return ValueOf(Field<Color>());
      case Kind::Active: return ValueOf(object->Active());
      case Kind::Enabled: return ValueOf(component->Enabled());
      case Kind::Flag: return ValueOf(Field<bool>());
      case Kind::Integer: return ValueOf(static_cast<float>(Field<int>()));
      case Kind::Picture: return {{}, Field<Sprite>()};
    }
    // clang-format on
    return {};
  }();
}

void Channel::Write(const Value& value) const {
  SceneObject* target = object.Get();
  if (!target) return;
  const float number = value.numbers.x;
  const Vec3 &position = target->LocalPosition(), &scale = target->LocalScale();
  // clang-format off
  switch (kind) {
    case Kind::X: return target->SetLocalPosition(With(position, 0, number));
    case Kind::Y: return target->SetLocalPosition(With(position, 1, number));
    case Kind::Z: return target->SetLocalPosition(With(position, 2, number));
    case Kind::OffsetX: return target->SetLocalPosition(With(position, 0, home.x + number));
    case Kind::OffsetY: return target->SetLocalPosition(With(position, 1, home.y + number));
    case Kind::Angle: return target->SetLocalAngle(number);
    case Kind::Scale: return target->SetLocalScale(Vec2(number * Sign(scale.x), number));  // Stays mirrored.
    case Kind::ScaleX: return target->SetLocalScale(With(scale, 0, number));
    case Kind::ScaleY: return target->SetLocalScale(With(scale, 1, number));
    case Kind::Active: return target->SetActive(number != 0);
    case Kind::Enabled: return component->SetEnabled(number != 0);
    // From here on the value goes straight into the component's memory, so these cases break
    // instead of returning, and OnFieldAnimated then tells the component.
    case Kind::Number: Field<float>() = number; break;
    case Kind::Alpha: Field<Color>().a = number; break;
    case Kind::Vector: Field<Vec2>() = Vec2(value.numbers); break;
    case Kind::Colour: Field<Color>() = {number, value.numbers.y, value.numbers.z, value.numbers.w}; break;
    case Kind::Flag: Field<bool>() = number != 0; break;
    // The cast drops the fraction, so a key of 2.9 is written as 2.
    case Kind::Integer: Field<int>() = static_cast<int>(number); break;
    case Kind::Picture: Field<Sprite>() = value.sprite; break;
  }
  // clang-format on
  component->OnFieldAnimated();
}

}  // namespace Engine
