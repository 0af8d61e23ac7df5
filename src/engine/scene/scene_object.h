#pragma once

#include <glm/mat3x3.hpp>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/content/node.h"
#include "engine/content/schema.h"

namespace Engine {

class Component;

// A named place in a scene, with components and child objects. The world owns it; hold it by Ref.
class SceneObject final : public Tracked {
 public:
  explicit SceneObject(std::string name);
  ~SceneObject() override;

  const std::string& Name() const { return name; }
  void SetName(std::string newName) { name = std::move(newName); }
  // "GUI/UI Container/Words"
  std::string Path() const;
  const std::string& Tag() const { return tag; }
  bool HasTag(std::string_view wanted) const { return tag == wanted; }
  int Layer() const { return layer; }
  void SetLayer(int newLayer) { layer = newLayer; }

  // Life.
  bool Active() const { return active; }
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool newActive);
  // Takes effect at the end of the frame in which the delay, in game time, is over.
  void Destroy(float delay = 0);
  // Makes the object, with all above and below it, survive scene loads.
  void KeepAcrossScenes() { Root().persistent = true; }

  // Hierarchy.
  Ref<SceneObject> Parent() const { return parent; }
  SceneObject& Root() { return parent ? parent->Root() : *this; }
  // Copy the list before re-parenting any of them in a loop.
  const std::vector<SceneObject*>& Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  // Absent when there is no such child.
  Ref<SceneObject> Child(int index) const;
  // A path of child names, "." and "..". Finds inactive objects too.
  Ref<SceneObject> Find(std::string_view path);
  bool IsWithin(const SceneObject& ancestor) const;
  // Keeps the pose in the world, and becomes the last child.
  void SetParent(Ref<SceneObject> newParent);

  // Components. T may be a class, a base class or an interface.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  template <class T>
  Ref<T> Get() const;
  // Looks on the object first, then depth first below it, at inactive objects too.
  template <class T>
  Ref<T> GetInChildren() const;
  template <class T>
  Ref<T> GetInParents() const;
  template <class T>
  std::vector<Ref<T>> GetAll() const;
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() const;
  // The new component wakes at once if the object is active.
  template <class T>
  T& Add();

  // Calls the operation of that name on every component that has one, and tells whether any had.
  bool Send(std::string_view operation, const Node& argument = {});
  // Throws a ContentError, blaming `operation`, unless Send() would find it and accept the argument.
  void CheckOperation(const Node& operation, const Node& argument, Reader& reader) const;

  // The pose in the world. A 2D position puts the object at depth 0.
  const Vec3& Position() const { return Pose().position; }
  Vec2 Position2D() const { return Vec2(Position()); }
  void SetPosition(Vec3 position);
  void SetPosition(Vec2 position) { SetPosition(Vec3(position, 0)); }
  void SetX(float x) { SetPosition(Vec3(x, Position().y, Position().z)); }
  void SetY(float y) { SetPosition(Vec3(Position().x, y, Position().z)); }
  // Along the world's axes, keeping the depth.
  void Move(Vec2 offset) { SetPosition(Position() + Vec3(offset, 0)); }
  const Quat& Rotation() const { return Pose().rotation; }
  void SetRotation(Quat rotation);
  // About z, from 0 to 360.
  float Angle() const { return EulerAngles(Rotation()).z; }
  void SetAngle(float degrees) { SetRotation(RotationZ(degrees)); }
  // About the object's own axes.
  void Rotate(Vec3 degrees);
  void Rotate(float degrees) { Rotate(Vec3(0, 0, degrees)); }
  // The product of the scales from the root down; negative where it mirrors.
  const Vec3& Scale() const { return Pose().scale; }
  // Directions ignore scale, and so mirroring.
  Vec2 Right() const { return Vec2(Rotation() * Vec3(1, 0, 0)); }
  Vec2 Up() const { return Vec2(Rotation() * Vec3(0, 1, 0)); }
  // The world's view of the object's three axes, scale included.
  const glm::mat3& Axes() const { return Pose().axes; }
  Vec3 ToWorld(Vec3 point) const { return Position() + Axes() * point; }
  Vec2 ToWorld(Vec2 point) const { return Vec2(ToWorld(Vec3(point, 0))); }
  // Along an axis whose scale is 0 the answer is 0.
  Vec3 ToLocal(Vec3 point) const;
  Vec2 ToLocal(Vec2 point) const { return Vec2(ToLocal(Vec3(point, Position().z))); }

  // The pose within the parent.
  const Vec3& LocalPosition() const { return localPosition; }
  void SetLocalPosition(Vec3 position);
  void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, 0)); }
  const Quat& LocalRotation() const { return localRotation; }
  void SetLocalRotation(Quat rotation);
  float LocalAngle() const { return EulerAngles(localRotation).z; }
  void SetLocalAngle(float degrees) { SetLocalRotation(RotationZ(degrees)); }
  const Vec3& LocalScale() const { return localScale; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(Vec2 scale) { SetLocalScale(Vec3(scale, localScale.z)); }
  void FlipX() { SetLocalScale(localScale * Vec3(-1, 1, 1)); }

 private:
  friend class World;
  friend class Assembler;

  struct WorldPose {
    Vec3 position, scale;
    Quat rotation;
    glm::mat3 axes;
  };

  const WorldPose& Pose() const {
    if (poseStale) RefreshPose();
    return pose;
  }
  void RefreshPose() const;
  void InvalidatePose();

  Component& Attach(std::unique_ptr<Component> component, const TypeInfo& type);
  std::vector<SceneObject*>& Siblings();
  // Brings ActiveInHierarchy() up to date from here down, and tells the components concerned.
  void RefreshActive();
  void SpreadActive(bool parentActive, std::vector<Component*>& affected);
  template <class T, class Found>
  bool VisitComponents(bool deep, Found found) const;

  std::string name, tag;
  int layer = 0;
  bool active = true, activeInHierarchy = false, persistent = false, dying = false;
  mutable bool poseStale = true;
  Vec3 localPosition, localScale{1, 1, 1};
  Quat localRotation;
  mutable WorldPose pose;
  SceneObject* parent = nullptr;
  std::vector<SceneObject*> children;
  std::vector<std::unique_ptr<Component>> components;
  size_t slot = 0;  // Its place in the world's storage.
};

// Calls found(ref) for each T until that returns true.
template <class T, class Found>
bool SceneObject::VisitComponents(bool deep, Found found) const {
  using Base = std::conditional_t<sizeof(T) != 0, Component, T>;  // Puts off needing Component's definition.
  for (const std::unique_ptr<Base>& component : components) {
    T* match = dynamic_cast<T*>(component.get());
    if (match && found(Ref<T>(match, component->IssueTicket()))) return true;
  }
  return deep && std::ranges::any_of(
                     children, [&](SceneObject* child) { return child->VisitComponents<T>(true, found); });
}

template <class T>
Ref<T> SceneObject::Get() const {
  Ref<T> first;
  VisitComponents<T>(false, [&](Ref<T> match) { return static_cast<bool>(first = match); });
  return first;
}

template <class T>
Ref<T> SceneObject::GetInChildren() const {
  Ref<T> first;
  VisitComponents<T>(true, [&](Ref<T> match) { return static_cast<bool>(first = match); });
  return first;
}

template <class T>
Ref<T> SceneObject::GetInParents() const {
  const Ref<T> own = Get<T>();
  return own || !parent ? own : parent->GetInParents<T>();
}

template <class T>
std::vector<Ref<T>> SceneObject::GetAll() const {
  std::vector<Ref<T>> all;
  VisitComponents<T>(false, [&](Ref<T> match) { return !all.emplace_back(match); });
  return all;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetAllInChildren() const {
  std::vector<Ref<T>> all;
  VisitComponents<T>(true, [&](Ref<T> match) { return !all.emplace_back(match); });
  return all;
}

template <class T>
T& SceneObject::Add() {
  T& component = static_cast<T&>(Attach(std::make_unique<T>(), TypeOf<T>()));
  component.SetEnabled(component.Enabled());
  return component;
}

}  // namespace Engine
