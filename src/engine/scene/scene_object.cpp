/*
 * Keeps a tree of objects and two things derived from it: whether an object is active along with
 * all its ancestors, and its pose in the world. A change of activity spreads down at once, and the
 * components it reaches are told when the walk is over. A world pose is only marked stale by a
 * change, then worked out when next read, parent first. Setters for the world pose convert to the
 * parent's frame and store local values, from which the cached pose is rebuilt.
 */
#include "engine/scene/scene_object.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"

namespace Engine {
namespace {

Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
  for (int i = 0; i < 3; ++i) value[i] = divisor[i] == 0 ? 0 : value[i] / divisor[i];
  return value;
}

}  // namespace

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}
SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

void SceneObject::SetActive(bool newActive) {
  if (std::exchange(active, newActive) != newActive) RefreshActive();
}

void SceneObject::RefreshActive() {
  std::vector<Component*> affected;
  // Components are told only after the walk, when the flags of the whole subtree are settled.
  SpreadActive(!parent || parent->activeInHierarchy, affected);
  Component::RefreshAll(affected);
}

void SceneObject::SpreadActive(bool parentActive, std::vector<Component*>& affected) {
  const bool now = parentActive && active && !dying;
  // An unchanged flag ends the walk, since the objects below depend on their ancestors only
  // through it. A child that is itself switched off stays off when its parent comes on, and its
  // own children are not visited.
  if (std::exchange(activeInHierarchy, now) == now) return;
  for (const auto& component : components) {
    if (!now) component->StopRoutines();
    affected.push_back(component.get());
  }
  for (SceneObject* child : children) child->SpreadActive(now, affected);
}

void SceneObject::Destroy(float delay) { Scenes().doomed.push_back({this, delay}); }

Ref<SceneObject> SceneObject::Child(int index) const {
  return index >= 0 && index < ChildCount() ? children[static_cast<size_t>(index)] : nullptr;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view step = path.substr(0, slash);
  const auto from = [&](SceneObject* next) {
    return !next || slash == std::string_view::npos ? Ref(next) : next->Find(path.substr(slash + 1));
  };
  if (step == ".") return from(this);
  if (step == "..") return from(parent);
  for (SceneObject* child : children) {
    // Names may repeat among siblings: if the first "Door" has no "Knob" below it, the next "Door"
    // is tried.
    if (child->name != step) continue;
    if (const auto found = from(child)) return found;
  }
  return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<SceneObject*>& SceneObject::Siblings() { return parent ? parent->children : Scenes().roots; }

void SceneObject::SetParent(Ref<SceneObject> newParent) {
  if (newParent == parent) return;
  if (newParent && newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be its own ancestor");
  // A copy, because the cached pose it comes from is rewritten below.
  const WorldPose kept = Pose();
  // Siblings() depends on `parent`, so this call reaches the old list and the one after the
  // assignment the new.
  std::erase(Siblings(), this);
  parent = newParent.Get();
  Siblings().push_back(this);

  localScale = parent ? DivideOrZero(kept.scale, parent->Scale()) : kept.scale;
  // Needed before SetPosition(), which compares with Position(): the old cached pose would equal
  // `kept` and end it early. The position goes last because a later change of rotation would
  // discard the exact value it caches.
  InvalidatePose();
  SetRotation(kept.rotation);
  SetPosition(kept.position);
  RefreshActive();
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
  component->object = this;
  component->type = &type;
  component->rank = {type.order, Scenes().componentsMade++};
  return *components.emplace_back(std::move(component));
}

bool SceneObject::Send(std::string_view operation, const Node& argument) {
  bool received = false;
  // Goes by index because an operation may add components and so move the vector's storage.
  for (size_t i = 0; i < components.size(); ++i) received |= components[i]->TryCall(operation, argument);
  return received;
}

void SceneObject::CheckOperation(const Node& operation, const Node& argument, Reader& reader) const {
  std::vector<std::string> known;
  for (const auto& component : components) {
    if (const auto* found = component->Type().FindOperation(operation.Text())) {
      if (!argument.IsNull()) found->call(nullptr, argument, reader);
      return;
    }
    for (const auto& other : component->Type().operations) known.emplace_back(other.name);
  }
  operation.FailUnknown("operation", operation.Text(), known);
}

void SceneObject::SetPosition(Vec3 position) {
  if (Position() == position) return;
  localPosition = parent ? parent->ToLocal(position) : position;
  InvalidatePose();
  // Reads back exactly what was written, which the way through the parent's frame would not.
  RefreshPose();
  // Holds until the next invalidation, after which the position comes from localPosition again.
  pose.position = position;
}

void SceneObject::SetRotation(Quat rotation) {
  // World rotation is parent * local, and the conjugate of a unit quaternion is its inverse.
  SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void SceneObject::Rotate(Vec3 degrees) {
  // Multiplying on the right turns about the object's own axes; normalizing keeps rounding errors
  // from building up.
  SetLocalRotation(glm::normalize(localRotation * RotationFromEuler(degrees)));
}

// Undoes the shift, rotation and scale of each level, from the root down. With local position 10
// and scale 2 along x, unrotated, 14 becomes (14 - 10) / 2 = 2. Axes() could not be inverted where
// a scale is 0.
Vec3 SceneObject::ToLocal(Vec3 point) const {
  const Vec3 inParent = parent ? parent->ToLocal(point) : point;
  return DivideOrZero(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

void SceneObject::SetLocalPosition(Vec3 position) {
  if (std::exchange(localPosition, position) != position) InvalidatePose();
}

void SceneObject::SetLocalRotation(Quat rotation) {
  if (std::exchange(localRotation, rotation) != rotation) InvalidatePose();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  if (std::exchange(localScale, scale) != scale) InvalidatePose();
}

void SceneObject::RefreshPose() const {
  pose = {localPosition, localScale, localRotation, glm::mat3_cast(localRotation)};
  for (int i = 0; i < 3; ++i) pose.axes[i] *= localScale[i];
  if (parent) {
    const WorldPose& outer = parent->Pose();
    // An object rotated inside an unevenly scaled parent is skewed: `axes` keeps that, while
    // `scale` is just the product per axis.
    pose = {outer.position + outer.axes * localPosition, outer.scale * localScale,
            outer.rotation * localRotation, outer.axes * pose.axes};
  }
  poseStale = false;
}

// Everything below a stale pose is stale already and has been told so.
void SceneObject::InvalidatePose() {
  // Set before the callbacks, so that a handler reading the pose gets the new one. Until the pose
  // is read again, further moves cause no more OnMoved() calls here.
  if (std::exchange(poseStale, true)) return;
  for (const auto& component : components) {
    if (component->Wants(Component::Callback::Moved)) component->OnMoved();
  }
  for (SceneObject* child : children) child->InvalidatePose();
}

}  // namespace Engine
