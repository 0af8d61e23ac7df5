#pragma once

#include <array>
#include <vector>

#include "engine/physics/collider_state.h"

namespace Engine {

// Two solid colliders that met inside the solver's step, and may have bounced apart since.
struct Impact {
  Collider *a, *b;
  ContactPoint contact;  // Its normal points toward `a`.
};

// Knows which colliders touch, and tells their components. Only colliders that have changed are looked at.
class ContactTracker {
 public:
  void Recheck(Collider& collider);
  // Drops the collider's contacts without telling anyone.
  void Forget(Collider& collider);
  void Update(const ShapeTree& tree, std::span<const Impact> impacts, std::string_view firstTag);

 private:
  enum class Change { Exit, Enter, Stay };

  struct Event {
    Ref<Collider> a, b;
    Change change;
    bool trigger;
  };

  void FindChanges(Collider& collider, const ShapeTree& tree, std::span<const Impact> impacts);
  void Begin(Collider& a, Collider& b);
  void End(Collider& a, Collider& b);
  void Deliver(const Event& event, std::span<const Impact> impacts);
  static void Tell(Collider& own, Collider& other, const Event& event, std::span<const ContactPoint> points);
  static bool WantsStay(const Event& event);

  std::vector<Ref<Collider>> unchecked;
  std::vector<Event> events, staying;
  std::vector<Collider*> near;
};

}  // namespace Engine
