#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

class KzCamera;
class KzCharacterController;

// Where the game plugs in, through Engine::Use<KzCameraHooks>(): this package knows nothing of its manager.
struct KzCameraHooks {
  std::function<void(KzCamera&)> onWake;
  // Asked by a camera that has nobody to follow, until it has.
  std::function<Engine::Ref<Engine::SceneObject>()> findPlayer;
};

// Moves a backdrop by a share of the camera's travel: 1 pins it to the camera and 0 leaves it where it is.
struct KzParallaxScrolling {
  static void Describe(Engine::Schema<KzParallaxScrolling>& schema);

  void Init(KzCamera& camera);
  void Update() const;

  float m_Ratio = 1, m_RatioVertical = 0;
  Engine::Ref<Engine::SceneObject> m_Target;
  float m_StartPosX = 0, m_initOffsetX = 0, m_StartPosY = 0, m_initOffsetY = 0;
  Engine::Ref<KzCamera> m_Camera;
};

// The side-scrolling camera: follows the player beyond a dead zone, looks ahead of him, and keeps within
// bounds.
class KzCamera final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<KzCamera>& schema);

  void UpdateCamera();
  // Within the bounds, and without changing the height unless `freeY`.
  void SetCameraPosition(float x, float y);
  // Widens the bounds if it must.
  void SetCameraY(float y);
  // Takes up a position and a lead at once, with the bounds as they now are.
  void CutTo(Engine::Vec3 position, float lead);
  float Lead() const { return m_dynOffset; }
  void MoveCameraUpDown(float distance) { SetCameraY(Position().y + distance); }

  float m_marginX = 1, m_marginY = 2;
  Engine::Vec2 m_offset;
  float m_faceLead = 0, m_faceLeadPower = 5;
  float m_dynOffset = 0;                       // The lead at this moment.
  float speedMultiplier = 1;                   // Sideways only.
  Engine::Curve m_speed{{{0, 15}, {15, 50}}};  // By the distance left.
  // The bounds always hold. With the clamp enabled, widening them takes effect only at the clamp's speed.
  bool m_clampEnabled = false;
  Engine::Vec2 m_minPos, m_maxPos;
  float m_clampUpdateSpeed = 100;
  Engine::Ref<Engine::SceneObject> player;
  std::vector<KzParallaxScrolling> m_parallaxScrollings;
  bool freeY = true;

 private:
  static float Move(float from, float to, float speed) {
    return Engine::MoveTowards(from, to, speed * DeltaTime());
  }

  void OnWake() override;
  void OnPhysicsStep() override;
  void OnLateUpdate() override;

  void FindPlayer();
  void UpdateLead();
  Engine::Vec2 Clamp(Engine::Vec2 position);

  Engine::Ref<KzCharacterController> m_character;
  Engine::Vec2 m_curMinPos, m_curMaxPos;
};
