/*
 * Lets Box2D bounce dynamic bodies off solid colliders, in a private world of doubles. Step()
 * makes or reuses a dynamic double for each body and static ones for the solid colliders around
 * it, steps the world once and copies positions and velocities back. Doubles are keyed by collider
 * age, and those that a step doesn't need are destroyed. PreSolve() records the impacts, which
 * stay readable until the next Step() clears them.
 */
#include "engine/physics/solver.h"

namespace Engine {
namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
// Meetings slower than 60 units a second don't bounce, which lets things come to rest.
constexpr float SLOWEST_BOUNCE = 60 / UNITS_PER_METRE;
constexpr float SEARCH_MARGIN = 30;
constexpr float SAME_SHAPE_TOLERANCE = 0.01f / UNITS_PER_METRE;

Ref<Collider> SolidColliderOf(const RigidBody& body) {
  for (const Ref<Collider>& collider : body.Object().GetAll<Collider>()) {
    if (collider->Live() && !collider->IsTrigger()) return collider;
  }
  return nullptr;
}

Collider* OwnerOf(b2Fixture* fixture) { return reinterpret_cast<Collider*>(fixture->GetUserData().pointer); }

// Compares with a tolerance, because bounds worked out at different places differ by rounding.
bool Alike(const b2AABB& a, const b2AABB& b) {
  return b2Distance(a.lowerBound, b.lowerBound) + b2Distance(a.upperBound, b.upperBound) <
         SAME_SHAPE_TOLERANCE;
}

}  // namespace

// No gravity here, since the physics world has already added it to the velocities.
Solver::Solver() : world({0, 0}) {
  world.SetAllowSleeping(false);
  world.SetContactListener(this);
}

bool Solver::HasSolidCollider(const RigidBody& body) { return static_cast<bool>(SolidColliderOf(body)); }

void Solver::Step(std::span<RigidBody* const> bodies, const ShapeTree& tree) {
  impacts.clear();
  std::vector<b2Body*> moving;
  for (RigidBody* body : bodies) {
    // All moving bodies get their doubles before any neighbour does. Otherwise a body near another
    // would first be taken for a static obstacle.
    b2Body& twin = *moving.emplace_back(&DoubleOf(*SolidColliderOf(*body), b2_dynamicBody));
    twin.SetFixedRotation(body->fixedRotation);
    twin.SetLinearVelocity(ToMetres(body->velocity));
    twin.SetAngularVelocity(body->fixedRotation ? 0 : Radians(body->angularVelocity));
  }
  for (RigidBody* body : bodies) {
    // Covers the distance the body can travel in this step, plus a margin that finds neighbours
    // even when it rests.
    const b2Vec2 reach = ToMetres(Vec2(glm::length(body->velocity) * STEP_TIME + SEARCH_MARGIN));
    const b2AABB bounds = SolidColliderOf(*body)->state->shape.Bounds();
    tree.ForEachNear({bounds.lowerBound - reach, bounds.upperBound + reach}, [&](Collider& other) {
      // `needed` also skips colliders that already have a double in this step, moving or static.
      if (other.IsTrigger() || other.Body() == body || doubles[other.state->age].needed) return;
      DoubleOf(other, b2_staticBody);
    });
  }
  // Box2D owns the bodies, so each is destroyed there before its entry goes.
  std::erase_if(doubles, [&](const auto& entry) {
    if (!entry.second.needed) world.DestroyBody(entry.second.body);
    return !entry.second.needed;
  });
  if (bodies.empty()) return;

  world.Step(STEP_TIME, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
  // Cleared for the next step, in which DoubleOf() marks again what is in use.
  for (auto& entry : doubles) entry.second.needed = false;
  for (size_t i = 0; i < bodies.size(); ++i) {
    RigidBody& body = *bodies[i];
    body.velocity = ToUnits(moving[i]->GetLinearVelocity());
    body.angularVelocity = Degrees(moving[i]->GetAngularVelocity());
    // Box2D knows only two dimensions, so the object keeps its own z.
    body.Object().SetPosition(Vec3(ToUnits(moving[i]->GetPosition()), body.Position().z));
    // The double started at angle 0, so its angle is the turn of this step alone and is added to
    // the rotation.
    if (moving[i]->GetAngle() != 0)
      body.Object().SetRotation(RotationZ(Degrees(moving[i]->GetAngle())) * body.Object().Rotation());
  }
}

// Shapes are held already turned, so a double starts each step unturned and is made anew when its shape
// changes.
b2Body& Solver::DoubleOf(Collider& collider, b2BodyType type) {
  const Shape& shape = collider.state->shape;
  // Relative to the shape's own place, so that moving alone doesn't look like a change of shape.
  const b2AABB bounds{shape.Bounds().lowerBound - shape.Place().p,
                      shape.Bounds().upperBound - shape.Place().p};
  Double& twin = doubles[collider.state->age];
  twin.needed = true;
  if (twin.body && twin.body->GetType() == type && Alike(twin.shapeBounds, bounds)) {
    // Moving the old body instead of making a new one lets Box2D keep its contacts from step to
    // step.
    twin.body->SetTransform(shape.Place().p, 0);
    return *twin.body;
  }

  if (twin.body) world.DestroyBody(twin.body);
  b2BodyDef definition;
  definition.type = type;
  definition.position = shape.Place().p;
  twin.body = world.CreateBody(&definition);
  twin.shapeBounds = bounds;

  b2MassData atUnitDensity;
  shape.Geometry().ComputeMass(&atUnitDensity, 1);
  b2FixtureDef fixture;
  fixture.shape = &shape.Geometry();
  fixture.friction = collider.friction;
  fixture.restitution = collider.bounciness;
  fixture.restitutionThreshold = SLOWEST_BOUNCE;
  // Box2D takes density, not mass. If the shape weighs 2 at density 1 and the body's mass is 1,
  // the density is 0.5. A shape without area gets 0 instead of a division by zero.
  fixture.density =
      type == b2_dynamicBody && atUnitDensity.mass > 0 ? collider.Body()->mass / atUnitDensity.mass : 0;
  fixture.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
  // Box2D copies the shape into the fixture, so the new radius leaves the collider's own shape
  // alone.
  b2Shape& made = *twin.body->CreateFixture(&fixture)->GetShape();
  if (made.GetType() == b2Shape::e_polygon)
    made.m_radius = b2_polygonRadius;  // The skin that the solver needs.
  return *twin.body;
}

void Solver::PreSolve(b2Contact* contact, const b2Manifold*) {
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  // Box2D's normal points from fixture A to B. B therefore goes first, as an impact's normal
  // points toward its `a`.
  impacts.push_back({OwnerOf(contact->GetFixtureB()),
                     OwnerOf(contact->GetFixtureA()),
                     {ToUnits(manifold.points[0]), {manifold.normal.x, manifold.normal.y}}});
}

}  // namespace Engine
