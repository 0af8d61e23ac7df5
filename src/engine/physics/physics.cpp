/*
 * Runs the physics step and answers queries from a tree of collider bounds. Each step moves the
 * bodies, brings the tree up to date and then lets the contact tracker report changes. Colliders
 * that change only join the `stale` list; Sync() works it off, and must run before anything reads
 * the tree or a collider's stored shape. Queries therefore call it first, then test exact shapes
 * and sort, because the tree's own order means nothing.
 */
#include "engine/physics/physics.h"

#include "engine/physics/solver.h"

namespace Engine {

PhysicsWorld::PhysicsWorld()
    : tree(std::make_unique<ShapeTree>()),
      contacts(std::make_unique<ContactTracker>()),
      solver(std::make_unique<Solver>()) {
  Scenes().Subscribe(Phase::PhysicsStep, [this] { Step(); });
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step() {
  MoveBodies();
  // The solver has just moved bodies, which made their colliders stale again.
  Sync();
  contacts->Update(*tree, solver->Impacts(), firstTag);
}

void PhysicsWorld::MoveBodies() {
  // Disabled bodies leave the list here, not when they are disabled. OnEnable() puts them back.
  std::erase_if(bodies, [](const Ref<RigidBody>& body) { return !body || !body->Live(); });
  std::vector<RigidBody*> bouncing;
  for (const Ref<RigidBody>& handle : bodies) {
    RigidBody& body = *handle;
    if (!body.kinematic) {
      // Velocity changes before position, so this step's gravity already counts in this step's
      // motion.
      body.velocity += gravity * (body.gravityScale * STEP_TIME);
      if (Solver::HasSolidCollider(body)) {
        bouncing.push_back(&body);
        // The solver moves these. Moving them below as well would apply their velocity twice.
        continue;
      }
    }
    body.Object().Move(body.velocity * STEP_TIME);
    if (body.angularVelocity != 0 && !body.fixedRotation) {
      body.Object().SetRotation(
          glm::normalize(RotationZ(body.angularVelocity * STEP_TIME) * body.Object().Rotation()));
    }
  }
  // The solver reads stored shapes and the tree, so the bodies moved above must be in place first.
  // It runs even with nothing bouncing, to clear the impacts of the last step.
  Sync();
  solver->Step(bouncing, *tree);
}

void PhysicsWorld::Sync() {
  for (const Ref<Collider>& handle : stale) {
    // Destroyed since it was queued.
    if (!handle) continue;
    ColliderState& state = *handle->state;
    state.stale = false;
    contacts->Recheck(*handle);
    if (!handle->Live()) {
      // The proxy is reset as it is destroyed, so that Remove() won't destroy it again and
      // enabling makes a new one.
      if (state.proxy != b2_nullNode) tree->DestroyProxy(std::exchange(state.proxy, b2_nullNode));
    } else if (state.proxy == b2_nullNode) {
      state.proxy = tree->CreateProxy(ColliderState::Refresh(*handle).Bounds(), handle.Get());
    } else {
      // The tree stretches a box along its motion. A teleport must not stretch it across the level.
      const b2Vec2 before = state.shape.Place().p;
      const Shape& shape = ColliderState::Refresh(*handle);
      const b2Vec2 longest = ToMetres({30, 30});
      tree->MoveProxy(state.proxy, shape.Bounds(), b2Clamp(shape.Place().p - before, -longest, longest));
    }
  }
  stale.clear();
}

void PhysicsWorld::Remove(Collider& collider) {
  if (collider.state->proxy != b2_nullNode)
    tree->DestroyProxy(std::exchange(collider.state->proxy, b2_nullNode));
  // Nobody gets an Exit for a destroyed collider.
  contacts->Forget(collider);
}

std::span<RayHit> PhysicsWorld::RayCast(Vec2 origin, Vec2 direction, float length, LayerMask layers,
                                        std::span<RayHit> buffer) {
  Sync();
  hits.clear();
  const b2Vec2 start = ToMetres(origin), end = ToMetres(origin + direction * length);
  // The box spans the ray from end to end whatever its direction. A slanted ray's box also holds
  // colliders that it misses, hence the exact test.
  tree->ForEachNear({b2Min(start, end), b2Max(start, end)}, [&](Collider& collider) {
    if (!layers.Contains(collider.Object().Layer())) return;
    if (const auto hit = collider.state->shape.RayCast(origin, direction, length)) {
      hits.emplace_back(*hit).collider = &collider;
    }
  });
  std::ranges::sort(hits, {},
                    [](const RayHit& hit) { return std::pair(hit.fraction, hit.collider->state->age); });
  // Cut only after sorting, so a small buffer gets the nearest hits and not just the first found.
  const size_t count = std::min(hits.size(), buffer.size());
  std::copy_n(hits.begin(), count, buffer.begin());
  return buffer.first(count);
}

std::optional<RayHit> PhysicsWorld::RayCast(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
  RayHit nearest;
  // A buffer of one receives the nearest hit.
  if (RayCast(origin, direction, length, layers, {&nearest, 1}).empty()) return std::nullopt;
  return nearest;
}

std::span<Collider*> PhysicsWorld::OverlapCircle(Vec2 centre, float radius, LayerMask layers,
                                                 std::span<Collider*> buffer) {
  Shape circle;
  circle.SetCircle(centre, {}, radius);
  return Overlap(circle, layers, buffer);
}

std::span<Collider*> PhysicsWorld::OverlapBox(const Rect& box, LayerMask layers,
                                              std::span<Collider*> buffer) {
  const Vec2 size = box.Size();
  const Vec2 corners[] = {{0, 0}, {size.x, 0}, size, {0, size.y}};
  Shape polygon;
  // The corners are relative to the box's minimum, which serves as the shape's origin.
  polygon.SetPolygon(box.min, corners);
  return Overlap(polygon, layers, buffer);
}

std::span<Collider*> PhysicsWorld::Overlap(const Shape& shape, LayerMask layers,
                                           std::span<Collider*> buffer) {
  Sync();
  std::vector<Collider*> found;
  tree->ForEachNear(shape.Bounds(), [&](Collider& collider) {
    if (layers.Contains(collider.Object().Layer()) && shape.Overlaps(collider.state->shape))
      found.push_back(&collider);
  });
  // All matches are gathered before the cut, so a full buffer holds the oldest ones.
  std::ranges::sort(found, {}, [](const Collider* collider) { return collider->state->age; });
  const size_t count = std::min(found.size(), buffer.size());
  std::copy_n(found.begin(), count, buffer.begin());
  return buffer.first(count);
}

}  // namespace Engine
