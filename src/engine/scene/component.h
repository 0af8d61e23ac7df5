#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/content/registry.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace Engine {

class Collider;
struct Collision;

// One behaviour of a scene object. Override the callbacks you need; an override replaces its base's unless it
// calls it. Content may set `enabled` on any component.
class Component : public Tracked {
 public:
  SceneObject& Object() const { return *object; }
  const TypeInfo& Type() const { return *type; }
  const std::string& Name() const { return object->Name(); }
  bool HasTag(std::string_view tag) const { return object->HasTag(tag); }
  const Vec3& Position() const { return object->Position(); }
  Vec2 Position2D() const { return object->Position2D(); }
  template <class T>
  Ref<T> Get() const {
    return object->Get<T>();
  }

  // A disabled component loses its start and its updates only: contacts, calls and routines go on.
  bool Enabled() const { return enabled; }
  void SetEnabled(bool newEnabled);
  // Enabled, awake and on an active object.
  bool Live() const { return live; }

  // Routines end for good when the object is deactivated.
  RoutineHandle Run(Routine routine) { return StartRoutine(*this, std::move(routine)); }
  void StopRoutines();

  // Calls an operation from Describe() by name; an unknown one is a logged error. Delays are game time, a
  // delay of 0 waits for the next pass over the calls, and an inactive object's calls go on.
  void CallNow(std::string_view operation, const Node& argument = {});
  void CallIn(std::string_view operation, float delay);
  void CallEvery(std::string_view operation, float delay, float interval);
  // Without a name, all of them.
  void CancelCalls(std::string_view operation = {});

  // Runs something on the component's behalf: an exception is logged with the object's path, and the frame
  // goes on.
  template <class Action>
  void Guard(Action&& action) {
    try {
      action();
    } catch (const std::exception& failure) {
      Report(failure);
    }
  }

 protected:
  static float DeltaTime() { return Time().Delta(); }
  static float SmoothDeltaTime() { return Time().SmoothDelta(); }
  static float Now() { return Time().Now(); }

 private:
  friend class Channel;
  friend class Assembler;
  friend class ContactTracker;
  friend class SceneObject;
  friend class UpdateList;
  friend class World;

  enum class Callback { PhysicsStep, Update, LateUpdate, Moved, TriggerStay, CollisionStay };

  // After the object's fields and links are read, active or not. May refuse the scene through `where`.
  virtual void OnLoad(const Node& /*where*/, Reader&) {}
  // Once, when the object is first active. A whole scene wakes before any of it starts.
  virtual void OnWake() {}
  // Once, before the first update.
  virtual void OnStart() {}
  // Whenever Live() changes.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Only for a component that has woken; also when its scene is unloaded.
  virtual void OnDestroy() {}
  // An animation has written one of the fields.
  virtual void OnFieldAnimated() {}

  // The frequent callbacks switch themselves off unless overridden, so that resting scenery costs nothing.
  virtual void OnPhysicsStep() { Decline(Callback::PhysicsStep); }
  virtual void OnUpdate() { Decline(Callback::Update); }
  virtual void OnLateUpdate() { Decline(Callback::LateUpdate); }
  // The pose in the world has changed since it was last read. Only take note here, and read it later.
  virtual void OnMoved() { Decline(Callback::Moved); }

  // Contacts of the colliders on this very object, after each physics step.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) { Decline(Callback::TriggerStay); }
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) { Decline(Callback::CollisionStay); }
  virtual void OnCollisionExit(const Collision&) {}

  static unsigned Bit(Callback callback) { return 1u << static_cast<int>(callback); }
  bool Wants(Callback callback) const { return !(declined & Bit(callback)); }
  void Decline(Callback callback) { declined |= Bit(callback); }

  // Wakes, enables or disables the component as its object's state asks.
  void Refresh();
  static void RefreshAll(std::vector<Component*>& components);
  bool TryCall(std::string_view operation, const Node& argument);
  Routine CallLater(std::string operation, float delay, float interval);
  void Report(const std::exception& failure) const;

  SceneObject* object = nullptr;
  const TypeInfo* type = nullptr;
  std::pair<int, uint64_t> rank;  // Class order, then age: its place in every pass.
  unsigned declined = 0, listed = 0;
  bool enabled = true, awake = false, live = false, started = false;
};

// A call that content wires up: `{on: Door, call: Open}`, or with an argument `{on: Door, call: Open, with:
// 2}`. Without `on` it goes to the object that holds it. Calling an empty one, or one whose target is gone,
// does nothing.
struct Call {
  void operator()() const;
  // With the caller's argument, such as a slider's value, in place of the content's.
  void operator()(const Node& callersArgument) const;

  Ref<SceneObject> target;
  std::string operation;
  Node argument;
};

void Decode(const Node& node, Call& call, Reader& reader);

}  // namespace Engine
