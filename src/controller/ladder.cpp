/*
 * Pulls a character onto a ladder's centre line, then lifts him at a fixed speed until his head
 * meets the top of the box. Ready() has to run first, because it measures the box and the line
 * that CanCatch, OnCaught and HandleExit work from. In each step UpdateLadder sets the climbing
 * velocity, HandleExit limits it or releases him, and only then does the motor move.
 */
#include "controller/ladder.h"

#include "controller/character_controller.h"
#include "controller/package_settings.h"

using Engine::Vec2;

namespace {

constexpr float CLIMB_SPEED = 300;
constexpr float START_DELAY = 1;

}  // namespace

void KzLadder::Describe(Engine::Schema<KzLadder>& schema) {
  schema.Inherit<KzClimbable>()
      .Order(KzOrder::HOLDER)
      .Field("delayedStart", &KzLadder::delayedStart)
      .Field("m_minTimeOnLadder", &KzLadder::m_minTimeOnLadder)
      .Operation("Ready", &KzLadder::Ready);
}

void KzLadder::OnLoad(const Engine::Node& where, Engine::Reader&) {
  // Ready() dereferences the collider without a check, so a ladder that lacks one is refused here.
  if (!Get<Engine::BoxCollider>()) where.Fail("a ladder needs a BoxCollider beside it");
}

void KzLadder::OnStart() {
  KzClimbable::OnStart();
  if (delayedStart) CallIn("Ready", START_DELAY);
}

// Stores world-space values once. If the ladder is moved or resized afterwards, they stay as they
// were until Ready() runs again.
void KzLadder::Ready() {
  const Engine::BoxCollider& box = *m_boxCollider;
  const Vec2 halfHeight(0, box.Size().y / 2);
  m_axisStart = Object().ToWorld(box.Offset() - halfHeight);
  m_axisEnd = Object().ToWorld(box.Offset() + halfHeight);
  m_axisLength = glm::distance(m_axisStart, m_axisEnd);
  m_axisDir = (m_axisEnd - m_axisStart) / m_axisLength;
  const Engine::Rect world = WorldBox(box);
  m_boxMin = world.min;
  m_boxMax = world.max;
}

const KzClimbSettings& KzLadder::PlayerSettings() const { return m_player->m_ladder; }

bool KzLadder::CanCatch(const Engine::Rect& hero) const {
  // Sideways an overlap is enough, but in height the character must fit wholly between the bottom
  // and the top.
  return m_boxMin.x <= hero.max.x && hero.min.x <= m_boxMax.x && m_boxMin.y <= hero.min.y &&
         hero.max.y <= m_boxMax.y;
}

void KzLadder::OnCaught() {
  m_timeOnLadder = m_minTimeOnLadder;

  const Vec2 position = m_player->Position2D();
  const float along = std::clamp(glm::dot(position - m_axisStart, m_axisDir), 0.0f, m_axisLength);
  KzCharacterMotor& motor = *m_motor;
  // Finds the nearest point on the centre line and picks the velocity that covers the gap in a
  // single step. With a line from (0, 0) to (0, 4) and the character at (1, 2.5), that point is
  // (0, 2.5) and the move is one unit left.
  motor.m_velocity = (m_axisStart + m_axisDir * along - position) / DeltaTime();
  motor.Move();
  m_player->Notify(&KzCharacterEventListener::OnLadderCatch, *this);
}

// The climb goes up at one speed, whatever the input.
void KzLadder::UpdateLadder() {
  if (!KeepHold()) return;
  KzCharacterMotor& motor = *m_motor;
  motor.m_velocity = {0, CLIMB_SPEED};
  HandleExit();
  motor.Move();
}

void KzLadder::HandleExit() {
  const Engine::Rect hero = ComputeHeroBox();
  float& rise = m_motor->m_velocity.y;
  // Caps the climb so that the head stops exactly at the top. With one unit left and a step of
  // 0.02, the cap is 50, where the full 300 would carry him 6 units.
  rise = std::min(rise, (m_boxMax.y - hero.max.y) / DeltaTime());
  // The velocity that would bring the feet level with the bottom: negative while they are above
  // it, positive once they are below, when the last line lifts him back.
  const float lowest = (m_boxMin.y - hero.min.y) / DeltaTime();
  if (rise < lowest && rise < 0 && m_canExitDown) return ReleaseControl(false);
  rise = std::max(rise, lowest);

  m_timeOnLadder -= DeltaTime();
  const float input = m_player->m_inputs.m_axisX.GetValue();
  const bool steppingOff = (input < -PUSHED_AXIS && m_canExitLeft) || (input > PUSHED_AXIS && m_canExitRight);
  // The timer was set at the catch, so a direction already held then cannot take him off before
  // the minimum time has run out.
  if (m_timeOnLadder < 0 && steppingOff) ReleaseControl(false);
}

void KzLadder::OnReleased() { m_player->Notify(&KzCharacterEventListener::OnLadderRelease, *this); }

Vec2 KzLadder::AnimatedVelocity() const { return {0, m_player->GetVelocity().y}; }
