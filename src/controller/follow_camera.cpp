/*
 * Moves the camera by the distance that lies beyond the dead zone, bounds the result, and then
 * places the parallax layers, which read the camera's new position. KzSettings::m_fixedUpdate
 * picks either the physics step or the late update for this work. OnWake() has to come first, as
 * it records the layers' start offsets and the bounds from which Clamp() glides.
 */
#include "controller/follow_camera.h"

#include "controller/character_controller.h"
#include "controller/eased_curve.h"
#include "controller/package_settings.h"

using Engine::Vec2;

namespace {

// Keeps the sign: with a margin of 1, distances of 3, -3 and 0.5 give 2, -2 and 0.
float BeyondMargin(float distance, float margin) {
  return distance > margin ? distance - margin : distance < -margin ? distance + margin : 0;
}

// Zones may cross the bounds for a while; the lower one then wins.
Vec2 Within(Vec2 position, Vec2 min, Vec2 max) { return glm::max(glm::min(position, max), min); }

}  // namespace

void KzParallaxScrolling::Describe(Engine::Schema<KzParallaxScrolling>& schema) {
  schema.Field("m_Ratio", &KzParallaxScrolling::m_Ratio)
      .Field("m_RatioVertical", &KzParallaxScrolling::m_RatioVertical)
      .Field("m_Target", &KzParallaxScrolling::m_Target);
}

void KzParallaxScrolling::Init(KzCamera& camera) {
  m_Camera = camera;
  const Vec2 start = m_Target ? m_Target->Position2D() : Vec2();
  m_StartPosX = start.x;
  m_initOffsetX = camera.Position().x - m_StartPosX;
  m_StartPosY = start.y;
  m_initOffsetY = camera.Position().y - m_StartPosY;
}

// Works from the start positions, not step by step, so no error builds up. A layer at 4 with the
// camera at 10 stores an offset of 6; at ratio 0.5, a camera at 20 then puts it at lerp(4, 14,
// 0.5) = 9.
void KzParallaxScrolling::Update() const {
  if (!m_Camera || !m_Target) return;
  const Vec2 camera = m_Camera->Position2D();
  const float x = std::lerp(m_StartPosX, camera.x - m_initOffsetX, Engine::Clamp01(m_Ratio));
  const float y = std::lerp(m_StartPosY, camera.y - m_initOffsetY, Engine::Clamp01(m_RatioVertical));
  m_Target->SetPosition(Engine::Vec3(x, y, m_Target->Position().z));
}

void KzCamera::Describe(Engine::Schema<KzCamera>& schema) {
  schema.Order(KzOrder::CAMERA)
      .Field("m_marginX", &KzCamera::m_marginX)
      .Field("m_marginY", &KzCamera::m_marginY)
      .Field("m_offset", &KzCamera::m_offset)
      .Field("m_faceLead", &KzCamera::m_faceLead)
      .Field("m_faceLeadPower", &KzCamera::m_faceLeadPower)
      .Field("m_dynOffset", &KzCamera::m_dynOffset)
      .Field("speedMultiplier", &KzCamera::speedMultiplier)
      .Field("m_speed", &KzCamera::m_speed)
      .Field("m_clampEnabled", &KzCamera::m_clampEnabled)
      .Field("m_minPos", &KzCamera::m_minPos)
      .Field("m_maxPos", &KzCamera::m_maxPos)
      .Field("m_clampUpdateSpeed", &KzCamera::m_clampUpdateSpeed)
      .Field("player", &KzCamera::player)
      .Field("m_parallaxScrollings", &KzCamera::m_parallaxScrollings)
      .Field("freeY", &KzCamera::freeY)
      .Operation("SetCameraY", &KzCamera::SetCameraY)
      .Operation("MoveCameraUpDown", &KzCamera::MoveCameraUpDown);
}

void KzCamera::OnWake() {
  m_curMinPos = m_minPos;
  m_curMaxPos = m_maxPos;
  for (KzParallaxScrolling& layer : m_parallaxScrollings) layer.Init(*this);
  if (const auto& onWake = Engine::Use<KzCameraHooks>().onWake) onWake(*this);
}

void KzCamera::OnPhysicsStep() {
  if (KzSettings::m_fixedUpdate) UpdateCamera();
}

void KzCamera::OnLateUpdate() {
  if (!KzSettings::m_fixedUpdate) UpdateCamera();
}

void KzCamera::FindPlayer() {
  const auto& findPlayer = Engine::Use<KzCameraHooks>().findPlayer;
  if (!player && findPlayer) player = findPlayer();
  if (player && !m_character) m_character = player->Get<KzCharacterController>();
}

void KzCamera::UpdateCamera() {
  FindPlayer();
  if (!player) return;
  UpdateLead();

  const Vec2 from = Position2D();
  const Vec2 away = player->Position2D() - from + m_offset + Vec2(m_dynOffset, 0);
  const Vec2 pull(BeyondMargin(away.x, m_marginX), freeY ? BeyondMargin(away.y, m_marginY) : 0);
  // The goal is the point where the player touches the dead zone's edge. With the default curve, a
  // pull of 7.5 lies halfway between the keys and gives a speed of 32.5.
  Vec2 to(Move(from.x, from.x + pull.x, EvaluateEased(m_speed, std::abs(pull.x)) * speedMultiplier),
          Move(from.y, from.y + pull.y, EvaluateEased(m_speed, std::abs(pull.y))));
  if (m_clampEnabled) to = Clamp(to);
  SetCameraPosition(to.x, to.y);
}

// Without input the lead stays as it is. With m_faceLead 2 and the default power of 5, turning
// round swings it from -2 to 2 in 0.8 seconds.
void KzCamera::UpdateLead() {
  const float input = m_character ? m_character->m_inputs.m_axisX.GetValue() : 0;
  if (input > 0) m_dynOffset = std::min(m_faceLead, m_dynOffset + m_faceLeadPower * DeltaTime());
  if (input < 0) m_dynOffset = std::max(-m_faceLead, m_dynOffset - m_faceLeadPower * DeltaTime());
}

// At the default speed, raising a maximum from 10 to 60 takes half a second to take full effect.
Vec2 KzCamera::Clamp(Vec2 position) {
  for (const int axis : {0, 1}) {
    m_curMinPos[axis] = Move(m_curMinPos[axis], m_minPos[axis], m_clampUpdateSpeed);
    m_curMaxPos[axis] = Move(m_curMaxPos[axis], m_maxPos[axis], m_clampUpdateSpeed);
  }
  return Within(position, m_curMinPos, m_curMaxPos);
}

void KzCamera::SetCameraPosition(float x, float y) {
  // Applies the true limits too, because the gliding ones in Clamp() may lag behind after the
  // limits narrow.
  const Vec2 bounded = Within({x, y}, m_minPos, m_maxPos);
  Object().SetPosition(Engine::Vec3(bounded.x, freeY ? bounded.y : Position().y, Position().z));
  for (const KzParallaxScrolling& layer : m_parallaxScrollings) layer.Update();
}

void KzCamera::CutTo(Engine::Vec3 position, float lead) {
  m_curMinPos = m_minPos;
  m_curMaxPos = m_maxPos;
  m_dynOffset = lead;
  Object().SetPosition(position);
}

// Moves the bound along, or the next bounded update with freeY set would pull the height back:
// with a maximum of 5, a y of 8 makes the maximum 8.
void KzCamera::SetCameraY(float y) {
  if (y > m_maxPos.y) {
    m_maxPos.y = y;
  } else if (y < m_minPos.y) {
    m_minPos.y = y;
  }
  Object().SetY(y);
}
