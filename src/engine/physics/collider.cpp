/*
 * Keeps a collider's world shape in line with its fields and its object. Setters, moves, enabling
 * and disabling go through Invalidate(), which queues the collider until the physics world's
 * Sync() refreshes the shape and updates the tree. Bounds(), Outline() and Contains() refresh the
 * shape themselves, so they needn't wait for that. Touches() only reads the list that the contact
 * tracker keeps.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collider_state.h"

namespace Engine {
namespace {

constexpr int COLLIDER_ORDER = -300;

bool IsConvex(std::span<const Vec2> points) {
  // Refresh() copies the corners into an array of b2_maxPolygonVertices, so a longer list must be
  // refused here.
  if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return false;
  size_t leftTurns = 0, rightTurns = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2 corner = points[(i + 1) % points.size()];
    const Vec2 in = corner - points[i], out = points[(i + 2) % points.size()] - corner;
    // The sign of the cross product tells which way a corner turns. The square (0,0), (2,0),
    // (2,2), (0,2) gives 2 * 2 > 0 * 0 at its first corner and four left turns in all. A straight
    // corner gives 0, counts for neither side and so fails the shape.
    leftTurns += in.x * out.y > in.y * out.x;
    rightTurns += in.x * out.y < in.y * out.x;
  }
  return leftTurns == points.size() || rightTurns == points.size();
}

}  // namespace

const Shape& ColliderState::Refresh(const Collider& collider) {
  const SceneObject& object = collider.Object();
  const auto aroundOrigin = [&](Vec2 point) {
    // Turns and scales without moving: the object's position goes to the shape separately, as its
    // origin.
    return Vec2(object.Axes() * Vec3(collider.offset + point, 0));
  };
  Shape& shape = collider.state->shape;
  if (const std::span<const Vec2> corners = collider.Corners(); corners.empty()) {
    // A circle can't become an ellipse, so the larger scale wins: radius 50 at scale (-2, 1)
    // becomes 100.
    const float scale = std::max(std::abs(object.Scale().x), std::abs(object.Scale().y));
    shape.SetCircle(object.Position2D(), aroundOrigin({}), collider.CircleRadius() * scale);
  } else {
    std::array<Vec2, b2_maxPolygonVertices> placed;
    std::ranges::transform(corners, placed.begin(), aroundOrigin);
    shape.SetPolygon(object.Position2D(), std::span(placed).first(corners.size()));
  }
  return shape;
}

void Collider::Describe(Schema<Collider>& schema) {
  schema.Order(COLLIDER_ORDER)
      .Field("trigger", &Collider::trigger)
      .Field("offset", &Collider::offset)
      .Field("friction", &Collider::friction, NotNegative())
      .Field("bounciness", &Collider::bounciness, NotNegative());
}

// The count only grows, so a lower age means an older collider, and no two share one.
Collider::Collider() : state(std::make_unique<ColliderState>()) { state->age = Physics().collidersMade++; }
Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger) {
  if (std::exchange(trigger, isTrigger) != isTrigger) Invalidate();
}

void Collider::SetOffset(Vec2 newOffset) {
  if (std::exchange(offset, newOffset) != newOffset) Invalidate();
}

Rect Collider::Bounds() const {
  const Shape& shape = ColliderState::Refresh(*this);
  // Box2D widens a polygon's bounds by its radius. Taking that off again makes a box of 100 units
  // report 100.
  const float skin = Corners().empty() ? 0 : shape.Geometry().m_radius * UNITS_PER_METRE;
  return {ToUnits(shape.Bounds().lowerBound) + skin, ToUnits(shape.Bounds().upperBound) - skin};
}

std::vector<Vec2> Collider::Outline() const { return ColliderState::Refresh(*this).Outline(); }
bool Collider::Contains(Vec2 point) const { return ColliderState::Refresh(*this).Contains(point); }

bool Collider::Touches(const Collider& other) const {
  return std::ranges::find(state->touching, &other) != state->touching.end();
}

void Collider::Invalidate() {
  // The flag keeps a collider from being queued twice, however often it changes before the next
  // Sync().
  if (!std::exchange(state->stale, true)) Physics().stale.push_back(this);
}

void Collider::OnEnable() {
  body = Object().GetInParents<RigidBody>();
  Invalidate();
}

// The tree and the other colliders' touching lists hold plain pointers to this one, which must go
// before it does.
void Collider::OnDestroy() { Physics().Remove(*this); }

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
  schema.Inherit<Collider>().Field("size", &BoxCollider::size).Rule("expected a size above 0", [](auto& box) {
    return box.size.x > 0 && box.size.y > 0;
  });
}

void BoxCollider::SetSize(Vec2 newSize) {
  if (std::exchange(size, newSize) != newSize) Invalidate();
}

std::span<const Vec2> BoxCollider::Corners() const {
  // The span needs storage that outlives the call, hence the member. A size of (100, 60) gives
  // (-50,-30), (50,-30), (50,30), (-50,30), anticlockwise.
  const Vec2 half = size / 2.0f;
  return corners = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

void CircleCollider::Describe(Schema<CircleCollider>& schema) {
  schema.Inherit<Collider>().Field("radius", &CircleCollider::radius, Positive());
}

void CircleCollider::SetRadius(float newRadius) {
  if (std::exchange(radius, newRadius) != newRadius) Invalidate();
}

void PolygonCollider::Describe(Schema<PolygonCollider>& schema) {
  schema.Inherit<Collider>()
      .Field("points", &PolygonCollider::points)
      .Rule("expected three to eight points that make a convex shape",
            [](auto& polygon) { return IsConvex(polygon.points); });
}

}  // namespace Engine
