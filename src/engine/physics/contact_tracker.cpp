/*
 * Finds which colliders began or ceased to touch since the last step and calls the matching
 * callbacks on both objects. Recheck() collects candidates; Update() compares what each one
 * overlaps now with its touching list, gathers events, sorts them and delivers them. Touching
 * lists are symmetric: Begin(), End(), Forget() and Deliver() change both sides together. All
 * lists are settled before the first callback runs, so callbacks see the contacts of the whole
 * step.
 */
#include "engine/physics/contact_tracker.h"

namespace Engine {
namespace {

bool CanTouch(const Collider& a, const Collider& b) {
  // Without the test for a body, two colliders that have none would compare equal, and a trigger
  // would miss everything static.
  if (&a.Object() == &b.Object() || (a.Body() && a.Body() == b.Body())) return false;
  return a.IsTrigger() || b.IsTrigger() || a.Body() || b.Body();
}

}  // namespace

void ContactTracker::Recheck(Collider& collider) {
  if (!std::exchange(collider.state->unchecked, true)) unchecked.push_back(collider);
}

void ContactTracker::Forget(Collider& collider) {
  // The list is emptied before the partners are visited, and each partner then drops its own
  // entry.
  for (Collider* other : std::exchange(collider.state->touching, {}))
    std::erase(other->state->touching, &collider);
}

void ContactTracker::Update(const ShapeTree& tree, std::span<const Impact> impacts,
                            std::string_view firstTag) {
  // One side is enough, since FindChanges() accepts an impact from either end and Begin() records
  // both.
  for (const Impact& impact : impacts) Recheck(*impact.a);
  events.clear();
  for (const Ref<Collider>& collider : unchecked) {
    if (collider) FindChanges(*collider, tree, impacts);
  }
  unchecked.clear();

  // This comes before delivery, which adds the new pairs, so a pair's first Stay follows one step
  // after its Enter. A pair that nobody wants to hear about is dropped until it enters anew.
  std::erase_if(staying, [](const Event& stay) {
    return !stay.a || !stay.b || !stay.a->Touches(*stay.b) || !WantsStay(stay);
  });
  events.insert(events.end(), staying.begin(), staying.end());
  std::ranges::sort(events, {}, [&](const Event& event) {
    const bool first = event.a->HasTag(firstTag) || event.b->HasTag(firstTag);
    // False sorts before true, so pairs with the tag lead. Then come exits, enters and stays, in
    // the order of the enum, and ages settle the rest.
    return std::tuple(!first, event.change, event.a->state->age, event.b->state->age);
  });
  for (const Event& event : events) Deliver(event, impacts);
}

void ContactTracker::FindChanges(Collider& collider, const ShapeTree& tree, std::span<const Impact> impacts) {
  ColliderState& state = *collider.state;
  state.unchecked = false;
  near.clear();
  // A collider that is no longer live finds nothing near, so all its contacts end below.
  if (collider.Live()) {
    tree.ForEachNear(state.shape.Bounds(), [&](Collider& other) {
      if (CanTouch(collider, other) && state.shape.Overlaps(other.state->shape)) near.push_back(&other);
    });
    // A body may have hit and bounced clear within the step, so that no overlap is left to find.
    for (const Impact& impact : impacts) {
      if (impact.a == &collider || impact.b == &collider)
        near.push_back(impact.a == &collider ? impact.b : impact.a);
    }
  }
  // End() erases from this very list. Going backwards, only entries already visited shift.
  for (size_t i = state.touching.size(); i-- > 0;) {
    if (std::ranges::find(near, state.touching[i]) == near.end()) End(collider, *state.touching[i]);
  }
  for (Collider* other : near) {
    // A collider can be in `near` twice, by overlap and by impact. The first Begin() makes the
    // second a no-op.
    if (!collider.Touches(*other)) Begin(collider, *other);
  }
}

void ContactTracker::Begin(Collider& a, Collider& b) {
  // The older collider goes first, so a pair looks the same whichever side found it.
  if (b.state->age < a.state->age) return Begin(b, a);
  a.state->touching.push_back(&b);
  b.state->touching.push_back(&a);
  events.push_back({a, b, Change::Enter, a.IsTrigger() || b.IsTrigger()});
}

void ContactTracker::End(Collider& a, Collider& b) {
  if (b.state->age < a.state->age) return End(b, a);
  std::erase(a.state->touching, &b);
  std::erase(b.state->touching, &a);
  events.push_back({a, b, Change::Exit, a.IsTrigger() || b.IsTrigger()});
}

void ContactTracker::Deliver(const Event& event, std::span<const Impact> impacts) {
  Collider &a = *event.a, &b = *event.b;
  if (event.change != Change::Exit && !(a.Live() && b.Live())) {
    // An earlier contact of this step switched one of them off, so they never met.
    if (event.change == Change::Enter) {
      std::erase(a.state->touching, &b);
      std::erase(b.state->touching, &a);
    }
    // A Stay leaves the touch recorded, so the recheck after the switch-off can still report an
    // Exit.
    return;
  }

  std::array<ContactPoint, 2> buffer;
  std::span<ContactPoint> points;
  if (!event.trigger && event.change != Change::Exit) {
    points = std::span(buffer).first(a.state->shape.ContactPoints(b.state->shape, buffer));
    // An impact replaces the computed points, as the shapes may already be apart. Its normal is
    // flipped if needed to point toward `a`, the first to be told.
    for (const auto& [first, second, contact] : impacts) {
      if (!(first == &a && second == &b) && !(first == &b && second == &a)) continue;
      buffer[0] = {contact.point, first == &a ? contact.normal : -contact.normal};
      points = std::span(buffer).first(1);
    }
  }
  Tell(a, b, event, points);
  // The other side is told the same points, with normals toward itself.
  for (ContactPoint& point : points) point.normal = -point.normal;
  Tell(b, a, event, points);
  if (event.change == Change::Enter) staying.push_back({a, b, Change::Stay, event.trigger});
}

void ContactTracker::Tell(Collider& own, Collider& other, const Event& event,
                          std::span<const ContactPoint> points) {
  const auto& components = own.Object().Components();
  const Collision collision{other, points};
  // A callback may add components or switch the object off, so both the size and the state are
  // read anew each time.
  for (size_t i = 0; i < components.size() && own.Object().ActiveInHierarchy(); ++i) {
    Component& component = *components[i];
    component.Guard([&] {
      switch (event.change) {
        case Change::Enter:
          return event.trigger ? component.OnTriggerEnter(other) : component.OnCollisionEnter(collision);
        case Change::Stay:
          return event.trigger ? component.OnTriggerStay(other) : component.OnCollisionStay(collision);
        case Change::Exit:
          return event.trigger ? component.OnTriggerExit(other) : component.OnCollisionExit(collision);
      }
    });
  }
}

bool ContactTracker::WantsStay(const Event& event) {
  const auto wants = [&](const std::unique_ptr<Component>& component) {
    return component->Wants(event.trigger ? Component::Callback::TriggerStay
                                          : Component::Callback::CollisionStay);
  };
  return std::ranges::any_of(event.a->Object().Components(), wants) ||
         std::ranges::any_of(event.b->Object().Components(), wants);
}

}  // namespace Engine
