/*
 * Reads the controller and motor anew on each draw and turns their world-space vectors into tinted
 * local-space lines.
 */
#include "controller/debug_lines.h"

#include "controller/character_controller.h"

using Engine::Vec2;

namespace {

constexpr Engine::Color HIT{1, 0.2f, 0.2f}, MISS{0.7f, 1, 0.2f}, VELOCITY{1, 0.8f, 0.2f};
constexpr float LINE_WIDTH = 2;
constexpr float NORMAL_LENGTH = 20;
constexpr float VELOCITY_SECONDS = 0.2f;

}  // namespace

// Needs a KzCharacterMotor among the parents, just as Draw() needs a KzCharacterController.
Engine::Rect KzDebugLines::Bounds() const {
  return Object().GetInParents<KzCharacterMotor>()->GetBoxCollider().Bounds();
}

void KzDebugLines::Draw(const Engine::Pen& pen, const Engine::View&) {
  using enum KzCharacterMotor::RayType;
  const KzCharacterController& character = *Object().GetInParents<KzCharacterController>();
  const auto line = [&](Vec2 from, Vec2 to, Engine::Color tint) {
    pen.Tinted(tint).DrawLine(Object().ToLocal(from), Object().ToLocal(to), LINE_WIDTH);
  };

  if (character.m_advanced.m_debugDraw) {
    const auto [min, max] = character.Headroom();
    // Joining both extremes to the two remaining corners gives the four sides of the box.
    for (const Vec2& corner : {Vec2(min.x, max.y), Vec2(max.x, min.y)}) {
      line(min, corner, Engine::WHITE);
      line(max, corner, Engine::WHITE);
    }
  }

  KzCharacterMotor& motor = character.GetMotor();
  if (!motor.m_DrawRays) return;
  line(Position2D(), Position2D() + motor.m_velocity * VELOCITY_SECONDS, VELOCITY);
  for (const auto type : {Ground, Up, Front, Back}) {
    for (const auto& ray : motor.RaysOf(type)) {
      const auto& hit = ray.m_hitInfo;
      const Vec2 from = motor.GetRayPositionWs(ray);
      // A hit ends the line at the surface, a miss at the ray's extra reach: with m_penetration
      // 0.5, a hit at -0.1 draws 0.4 and a miss with m_extraDistance 0.2 draws 0.7.
      const float beyond = hit.m_collider ? hit.m_penetration : ray.m_extraDistance;
      const Vec2 to = from + motor.DirectionOf(type) * (ray.m_penetration + beyond);
      line(from, to, hit.m_collider ? HIT : MISS);
      if (hit.m_collider) line(to, to + hit.m_normal * NORMAL_LENGTH, Engine::WHITE);
    }
  }
}
