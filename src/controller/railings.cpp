/*
 * Lets a character climb freely over an area made of boxes and keeps him from leaving it except
 * over an open edge. Ready() turns the object's colliders into the world-space boxes that the
 * other methods share. In each step UpdateRailings steers the velocity from the input, HandleExit
 * trims it to the limits from ComputeMaxMove, and the motor moves last, so it never runs on an
 * untrimmed speed unless he has just been released.
 */
#include "controller/railings.h"

#include "controller/character_controller.h"
#include "controller/package_settings.h"

using Engine::Vec2;

namespace {

const Vec2 UP(0, 1), DOWN(0, -1), RIGHT(1, 0), LEFT(-1, 0);

// How far a box extends in one of the four directions.
float Extent(const Engine::Rect& box, Vec2 side) {
  // A larger result means further toward that side, even for negative directions. For a box from y
  // 2 to y 5, UP gives 5 and DOWN gives -2.
  return std::max(glm::dot(box.min, side), glm::dot(box.max, side));
}

}  // namespace

void KzRailings::Describe(Engine::Schema<KzRailings>& schema) {
  schema.Inherit<KzClimbable>()
      .Order(KzOrder::HOLDER)
      .Field("bornReady", &KzRailings::bornReady)
      .Field("m_maxMoveTolerance", &KzRailings::m_maxMoveTolerance)
      .Operation("Ready", &KzRailings::Ready);
}

void KzRailings::OnStart() {
  KzClimbable::OnStart();
  if (bornReady) Ready();
}

void KzRailings::Ready() {
  // Clearing first lets Ready() be called again after the colliders have changed, without keeping
  // the old boxes.
  m_boxes.clear();
  for (const auto& box : Object().GetAll<Engine::BoxCollider>()) {
    const Engine::Rect world = WorldBox(*box);
    m_boxes.push_back({world.min, world.max});
  }
}

const KzClimbSettings& KzRailings::PlayerSettings() const { return m_player->m_railings; }

bool KzRailings::CanCatch(const Engine::Rect& hero) const {
  // One box must hold both corners. A character who straddles two adjoining boxes is not caught,
  // even if together they cover him.
  return std::ranges::any_of(m_boxes, [&](const Box& box) {
    const Engine::Rect area{box.m_min, box.m_max};
    return area.Contains(hero.min) && area.Contains(hero.max);
  });
}

void KzRailings::OnCaught() {
  m_motor->m_velocity = {};
  m_player->Notify(&KzCharacterEventListener::OnRailingsCatch, *this);
}

// The character follows both axes, no faster in a diagonal than along one.
void KzRailings::UpdateRailings() {
  if (!KeepHold()) return;
  const Settings& settings = GetSettings();
  const auto steer = [&](float speed, const KzInputJoystick& axis) {
    return KzInputJoystick::Update(speed, settings.m_maxSpeed * axis.GetValue(), true,
                                   settings.m_acceleration, settings.m_deceleration, DeltaTime());
  };
  KzCharacterMotor& motor = *m_motor;
  Vec2& velocity = motor.m_velocity;
  velocity = {steer(velocity.x, m_player->m_inputs.m_axisX), steer(velocity.y, m_player->m_inputs.m_axisY)};
  // Limits the length of the vector, since each axis alone may reach the maximum. With a maximum
  // of 5, (5, 5) becomes about (3.54, 3.54).
  velocity = Engine::MoveTowards(Vec2(), velocity, settings.m_maxSpeed);
  HandleExit();
  motor.Move();
}

// Holds the character at the edge of the boxes on each side, or lets it go over an edge that is open.
void KzRailings::HandleExit() {
  // The top is never open, so the character can leave only downward or sideways.
  const std::tuple<Vec2, std::optional<float>, bool> edges[] = {
      {UP, ComputeMaxMoveUp(), false},
      {DOWN, ComputeMaxMoveDown(), m_canExitDown},
      {RIGHT, ComputeMaxMoveRight(), m_canExitRight},
      {LEFT, ComputeMaxMoveLeft(), m_canExitLeft}};
  Vec2& velocity = m_motor->m_velocity;
  for (const auto& [side, limit, open] : edges) {
    // No limit means that no box holds him any more, so there is no edge to keep him at.
    if (!limit) return ReleaseControl(false);
    const float speed = glm::dot(velocity, side);
    if (speed <= *limit) continue;
    // A limit is negative when he already sticks out on that side, and then even a speed of 0
    // exceeds it. Requiring a speed above 0 makes that case push him back in instead of letting
    // him go.
    if (open && speed > 0) return ReleaseControl(false);
    // Changes only the part toward this side: at speed 5 with a limit of 2, it takes off 3 and
    // leaves the other axis alone.
    velocity += side * (*limit - speed);
  }
}

std::optional<float> KzRailings::ComputeMaxMoveUp() const { return ComputeMaxMove(UP); }
std::optional<float> KzRailings::ComputeMaxMoveDown() const { return ComputeMaxMove(DOWN); }
std::optional<float> KzRailings::ComputeMaxMoveRight() const { return ComputeMaxMove(RIGHT); }
std::optional<float> KzRailings::ComputeMaxMoveLeft() const { return ComputeMaxMove(LEFT); }

std::optional<float> KzRailings::ComputeMaxMove(Vec2 side) const {
  const Engine::Rect hero = ComputeHeroBox();
  // Swapping the components gives the perpendicular axis: UP (0, 1) becomes (1, 0).
  const Vec2 across(side.y, side.x);
  std::optional<float> most;
  for (const Box& box : m_boxes) {
    const Engine::Rect area{box.m_min, box.m_max};
    const auto room = [&](Vec2 toward) { return Extent(area, toward) - Extent(hero, toward); };
    // A box counts only if he fits in it on the other three sides, give or take the tolerance: at
    // 0.1, sticking out by 0.05 passes and by 0.2 does not. The side he moves toward is left out,
    // as the room there is the answer.
    if (std::min({room(across), room(-across), room(-side)}) < -m_maxMoveTolerance) continue;
    const float speed = room(side) / DeltaTime();
    // The roomiest box wins, which lets him cross from one box to the next where they overlap
    // enough to hold him. The first box that fits sets the value even when its room is negative.
    most = std::max(most.value_or(speed), speed);
  }
  return most;
}

void KzRailings::OnReleased() { m_player->Notify(&KzCharacterEventListener::OnRailingsRelease, *this); }

Vec2 KzRailings::AnimatedVelocity() const { return m_player->GetVelocity(); }
