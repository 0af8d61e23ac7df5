/*
 * Moves a box by casting rays from inside it and cutting the wanted motion short at what they hit.
 * Move sweeps front, back, up and down in that order, and the four sweeps share one Step: each
 * starts where the last one ended and adds to what was moved and what was imposed from outside.
 * The result leaves as the rigid body's velocity, and as m_velocity without the carrier's share
 * and the push out of overlaps. The contacts and hit records stay readable after the move.
 */
#include "controller/character_motor.h"

#include "controller/carrier.h"
#include "controller/character_controller.h"
#include "controller/hitable.h"
#include "controller/package_settings.h"

using Engine::Vec2;

namespace {

constexpr float MIN_VERTICAL_REACH = 1;
constexpr float DROP_THROUGH_TIME = 0.5f;

bool IsVertical(KzCharacterMotor::RayType type) {
  return type == KzCharacterMotor::RayType::Ground || type == KzCharacterMotor::RayType::Up;
}

// Spreads rays evenly along the side of the scaled box that `outward` points to.
KzCharacterMotor::Rays SpreadRays(const Engine::BoxCollider& box, Vec2 scale, Vec2 outward, int count,
                                  float reach) {
  // Rays start inside the box so that a surface it has sunk into is still met. For a box of (1, 2)
  // and a scale of (0.9, 0.8), three downward rays start at x = -0.45, 0 and 0.45 and y = -0.8
  // from the offset, which leaves a depth of 0.2 to the edge.
  const Vec2 half = box.Size() / 2.0f, inner = half * scale;
  const Vec2 along(std::abs(outward.y), std::abs(outward.x));
  const float depth = glm::dot(half - inner, outward * outward);
  KzCharacterMotor::Rays rays;
  for (int i = 0; i < count; ++i) {
    const float place = count == 1 ? 0 : 2.0f * static_cast<float>(i) / static_cast<float>(count - 1) - 1;
    rays.push_back({box.Offset() + inner * (outward + along * place), depth, reach});
  }
  return rays;
}

}  // namespace

void KzCharacterMotor::CharacterRay2D::Describe(Engine::Schema<CharacterRay2D>& schema) {
  schema.Field("m_position", &CharacterRay2D::m_position)
      .Field("m_penetration", &CharacterRay2D::m_penetration, Engine::NotNegative())
      .Field("m_extraDistance", &CharacterRay2D::m_extraDistance, Engine::Positive());
}

void KzCharacterMotor::AutoBuilder::Describe(Engine::Schema<AutoBuilder>& schema) {
  schema.Field("m_rayCountX", &AutoBuilder::m_rayCountX, Engine::Positive())
      .Field("m_rayCountY", &AutoBuilder::m_rayCountY, Engine::Positive())
      .Field("m_extraDistanceFront", &AutoBuilder::m_extraDistanceFront, Engine::Positive())
      .Field("m_extraDistanceBack", &AutoBuilder::m_extraDistanceBack, Engine::Positive())
      .Field("m_extraDistanceUp", &AutoBuilder::m_extraDistanceUp, Engine::Positive())
      .Field("m_extraDistanceDown", &AutoBuilder::m_extraDistanceDown, Engine::Positive())
      .Field("m_rayXBoxScale", &AutoBuilder::m_rayXBoxScale)
      .Field("m_rayYBoxScale", &AutoBuilder::m_rayYBoxScale);
}

void KzCharacterMotor::Describe(Engine::Schema<KzCharacterMotor>& schema) {
  schema.Order(KzOrder::MOTOR)
      .Field("m_RaysGround", &KzCharacterMotor::m_RaysGround)
      .Field("m_RaysUp", &KzCharacterMotor::m_RaysUp)
      .Field("m_RaysFront", &KzCharacterMotor::m_RaysFront)
      .Field("m_RaysBack", &KzCharacterMotor::m_RaysBack)
      .Field("m_faceRight", &KzCharacterMotor::m_faceRight)
      .Field("m_rayLayer", &KzCharacterMotor::m_rayLayer)
      .Field("m_DrawRays", &KzCharacterMotor::m_DrawRays)
      .Field("m_autoBuilder", &KzCharacterMotor::m_autoBuilder)
      .Field("m_PosErrorMaxVel", &KzCharacterMotor::m_PosErrorMaxVel)
      .Field("m_allowedPenetration", &KzCharacterMotor::m_allowedPenetration)
      .Operation("Flip", &KzCharacterMotor::Flip);
}

void KzCharacterMotor::OnLoad(const Engine::Node& where, Engine::Reader&) {
  m_boxCollider = Get<Engine::BoxCollider>();
  m_rigidBody = Get<Engine::RigidBody>();
  m_character = Get<KzCharacterController>();
  if (!m_boxCollider || !m_rigidBody) where.Fail("a motor needs a BoxCollider and a RigidBody beside it");
  BuildRays();
}

void KzCharacterMotor::BuildRays() {
  const AutoBuilder& plan = m_autoBuilder;
  const auto build = [&](Rays& rays, Vec2 outward, float reach) {
    if (!rays.empty()) return;
    rays = outward.x == 0 ? SpreadRays(*m_boxCollider, plan.m_rayXBoxScale, outward, plan.m_rayCountX, reach)
                          : SpreadRays(*m_boxCollider, plan.m_rayYBoxScale, outward, plan.m_rayCountY, reach);
  };
  // Ray positions are local. On an object mirrored by a negative x scale, the front in the world
  // lies on the other local side.
  const float front = Facing() * Engine::Sign(Object().LocalScale().x);
  build(m_RaysGround, {0, -1}, plan.m_extraDistanceDown);
  build(m_RaysUp, {0, 1}, plan.m_extraDistanceUp);
  build(m_RaysFront, {front, 0}, plan.m_extraDistanceFront);
  build(m_RaysBack, {-front, 0}, plan.m_extraDistanceBack);
}

void KzCharacterMotor::ClearRuntimeValues() {
  m_velocity = m_carrierVel = {};
  m_touchGround = m_touchHead = m_touchFront = m_touchBack = false;
  m_groundNormal = m_groundNormalLs = {0, 1};
  m_distToGround = 0;
  m_scale = {1, 1};
  m_scaleOffset = {};
  m_groundGameObject = nullptr;
  m_ignoreColliders.clear();
}

void KzCharacterMotor::Flip() {
  m_faceRight = !m_faceRight;
  Object().FlipX();
}

void KzCharacterMotor::Move() {
  Step step{DeltaTime(), BuildRayLayer()};
  step.carried = m_character && m_character->IsCarried();
  if (step.carried) m_carrierVel = m_character->GetCarrier()->ComputeVelocityAt(Position2D());
  Vec2 moveOffset = (m_velocity + (step.carried ? m_carrierVel : Vec2())) * step.dt;

  // A box that is squeezed from both sides is pushed out of the first only.
  MoveHorizontal(moveOffset, false, !MoveHorizontal(moveOffset, true, true, step), step);
  // The inner call runs first, so the ground comes last and its distance is measured from the
  // place the other sweeps led to.
  MoveVertical(moveOffset, true, !MoveVertical(moveOffset, false, true, step), step);

  m_rigidBody->velocity = step.dt > 0 ? step.moved / step.dt : Vec2();
  // With a step of 0.02, a move of 0.1 of which 0.04 was imposed gives the body 5 and leaves the
  // character 3 of its own.
  m_velocity = step.dt > 0 ? (step.moved - step.imposed) / step.dt : Vec2();
}

bool KzCharacterMotor::MoveHorizontal(Vec2& moveOffset, bool front, bool correct, Step& step) {
  return Sweep(front ? RayType::Front : RayType::Back, moveOffset, correct, step);
}

bool KzCharacterMotor::MoveVertical(Vec2& moveOffset, bool down, bool correct, Step& step) {
  return Sweep(down ? RayType::Ground : RayType::Up, moveOffset, correct, step);
}

bool KzCharacterMotor::Sweep(RayType type, Vec2& moveOffset, bool correct, Step& step) {
  const Vec2 direction = DirectionOf(type);
  const float along = glm::dot(moveOffset, direction);
  const float travel = std::max(along, 0.0f);

  Rays& rays = RaysOf(type);
  const RayHitInfo* closest = nullptr;
  for (CharacterRay2D& ray : rays) {
    Cast(ray, type, direction, travel, step);
    const RayHitInfo& hit = ray.m_hitInfo;
    if (hit.m_collider && (!closest || hit.m_penetration < closest->m_penetration)) closest = &hit;
  }

  // Without a hit the whole travel is free. A travel of 0.3 with a gap of 0.1 moves 0.1 and takes
  // 0.2 off moveOffset.
  const float gap = closest ? closest->m_penetration : travel;
  const bool sunk = gap < -m_allowedPenetration;
  const float allowed = std::clamp(gap, 0.0f, travel);
  // The push out of an overlap is limited in speed. Sunk by 0.05, with m_PosErrorMaxVel at 2 and a
  // step of 0.02, the box goes back only 0.04 in this step.
  const float push = sunk && correct ? std::max(gap, -m_PosErrorMaxVel * step.dt) : 0;
  if (along > 0) {
    moveOffset += direction * (allowed - travel);
    if (step.carried) step.imposed += direction * glm::dot(m_carrierVel, direction) * step.dt;
  }
  step.moved += direction * (allowed + push);
  step.imposed += direction * push;

  // The closest hit points into these rays, so this has to come before RecordContact, which then
  // stores the gap left after the move.
  for (CharacterRay2D& ray : rays) ray.m_hitInfo.m_penetration -= allowed + push;
  RecordContact(type, closest);
  return sunk;
}

void KzCharacterMotor::Cast(CharacterRay2D& ray, RayType type, Vec2 direction, float travel,
                            const Step& step) {
  const int axis = IsVertical(type) ? 1 : 0;
  const float depth = ray.m_penetration * std::abs(Object().Scale()[axis]) * m_scale[axis];
  // Up and down the rays look at least 1 unit beyond the box, so a recorded ground contact doesn't
  // yet mean standing: m_distToGround tells how far off it is.
  const float reach =
      IsVertical(type) ? std::max(ray.m_extraDistance, MIN_VERTICAL_REACH) : ray.m_extraDistance;
  const float length = depth + reach + travel;
  const Vec2 origin = GetRayPositionWs(ray) + step.moved;

  ray.m_hitInfo = {};
  std::array<Engine::RayHit, MAX_HITS> buffer;
  // Hits come nearest first, but those behind the first must still learn of the touch.
  for (const Engine::RayHit& hit :
       Engine::Physics().RayCast(origin, direction, length, step.layers, buffer)) {
    if (!CanBeBlockedBy(*hit.collider) || (!IsVertical(type) && IsIgnoredCollider(*hit.collider))) continue;
    // Zero is the edge of the box. With a length of 1.5 and a depth of 0.2, a hit at fraction 0.2
    // leaves a gap of 0.1, and one at 0.1 gives -0.05, an overlap.
    const float gap = hit.fraction * length - depth;
    const auto material = hit.collider->Get<KzMaterial>();
    if (Stops(hit, type, direction, gap, material.Get()) && !ray.m_hitInfo.m_collider) {
      ray.m_hitInfo = {hit.collider, material, hit.normal, gap};
    }
  }
}

bool KzCharacterMotor::Stops(const Engine::RayHit& hit, RayType type, Vec2 direction, float gap,
                             KzMaterial* material) const {
  // A hitable can let the character through by returning false. It is asked for each ray that
  // meets it, so it may be called several times in one step.
  const auto hitable = hit.collider->Get<KzHitable>();
  if (hitable && m_character && !hitable->OnCharacterTouch(*m_character, type, hit, gap, material))
    return false;
  // One-way ground holds only from above: head and side rays pass it, and so do ground rays while
  // it is being dropped through.
  if (IsOneWayGround(*hit.collider) &&
      (type != RayType::Ground || hit.normal.y < 0 || IsIgnoredCollider(*hit.collider))) {
    return false;
  }
  // Sideways, a face that lies along the ray still stops it; up and down, only a face turned toward it.
  const bool startedInside = hit.fraction == 0;
  const float facing = glm::dot(hit.normal, direction);
  return !startedInside && (IsVertical(type) ? facing < 0 : facing <= 0);
}

void KzCharacterMotor::RecordContact(RayType type, const RayHitInfo* closest) {
  if (type == RayType::Front) m_touchFront = closest;
  if (type == RayType::Back) m_touchBack = closest;
  if (type == RayType::Up) m_touchHead = closest;
  if (type != RayType::Ground) return;

  m_touchGround = closest;
  m_distToGround = closest ? closest->m_penetration : 0;
  m_groundGameObject = closest ? &closest->m_collider->Object() : nullptr;
  // In the air the last ground normal stays, so ProjectOnGround goes on using it.
  if (!closest) return;
  m_groundNormal = closest->m_normal;
  m_groundNormalLs = {glm::dot(m_groundNormal, Object().Right()), glm::dot(m_groundNormal, Object().Up())};
}

KzCharacterMotor::Rays& KzCharacterMotor::RaysOf(RayType type) {
  if (IsVertical(type)) return type == RayType::Ground ? m_RaysGround : m_RaysUp;
  return type == RayType::Front ? m_RaysFront : m_RaysBack;
}

Vec2 KzCharacterMotor::DirectionOf(RayType type) const {
  if (IsVertical(type)) return type == RayType::Ground ? -Object().Up() : Object().Up();
  return Object().Right() * (type == RayType::Front ? Facing() : -Facing());
}

Vec2 KzCharacterMotor::ProjectOnGround(Vec2 vector) const {
  // The normal turned clockwise by a quarter. For a normal of (0.6, 0.8) the tangent is (0.8,
  // -0.6), and (5, 0) becomes (3.2, -2.4).
  const Vec2 tangent(m_groundNormal.y, -m_groundNormal.x);
  return tangent * glm::dot(vector, tangent);
}

Vec2 KzCharacterMotor::GetRayPositionWs(const CharacterRay2D& ray) const {
  // Scaling works about m_scaleOffset. With that at (0, -1) and a scale of (1, 0.5), a ray at y =
  // -1 stays where it is, while one at y = 1 comes down to 0.
  return Object().ToWorld((ray.m_position - m_scaleOffset) * m_scale + m_scaleOffset);
}

Engine::LayerMask KzCharacterMotor::BuildRayLayer() const {
  return m_character ? m_rayLayer | m_character->m_groundAlign.m_oneWayLayer : m_rayLayer;
}

bool KzCharacterMotor::IsOneWayGround(const Engine::Collider& collider) const {
  return m_character && m_character->m_groundAlign.m_oneWayLayer.Contains(collider.Object().Layer());
}

bool KzCharacterMotor::CanBeBlockedBy(const Engine::Collider& collider) const {
  return !collider.IsTrigger() && collider.Body() != m_rigidBody;
}

bool KzCharacterMotor::IgnoreOnOneWayGround() {
  bool any = false;
  for (const CharacterRay2D& ray : m_RaysGround) {
    const RayHitInfo& hit = ray.m_hitInfo;
    // This works on the hits of the last move. Two rays on one platform add it twice, which
    // changes nothing for the lookup, as that needs just one entry.
    if (!hit.m_collider || hit.m_penetration >= STANDING_GAP || !IsOneWayGround(*hit.m_collider)) continue;
    AddIgnoreCollider(*hit.m_collider, DROP_THROUGH_TIME);
    any = true;
  }
  return any;
}

void KzCharacterMotor::AddIgnoreCollider(Engine::Collider& collider, float duration) {
  m_ignoreColliders.push_back({collider, duration});
}

bool KzCharacterMotor::IsIgnoredCollider(const Engine::Collider& collider) const {
  return std::ranges::any_of(m_ignoreColliders,
                             [&](const auto& entry) { return entry.m_collider == &collider; });
}

void KzCharacterMotor::RefreshIgnoreColliders() {
  for (IgnoreCollider& entry : m_ignoreColliders) entry.m_curTime += DeltaTime();
  // A duration of 0 never runs out, and such an entry stays until ClearRuntimeValues empties the
  // list. One of 0.1 with steps of 0.04 goes at the third refresh, at 0.12.
  std::erase_if(m_ignoreColliders,
                [](const auto& entry) { return entry.m_duration > 0 && entry.m_duration < entry.m_curTime; });
}
