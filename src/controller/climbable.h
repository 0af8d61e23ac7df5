#pragma once

#include <string>

#include "engine/physics/collider.h"

class KzCharacterController;
class KzCharacterMotor;

// How a character climbs.
struct KzClimbSettings {
  static void Describe(Engine::Schema<KzClimbSettings>& schema);

  float m_maxSpeed = 5;  // Also the speed at which the animation plays at its normal rate.
  float m_acceleration = 30, m_deceleration = 30;
  bool m_canJump = true;
  Engine::Vec2 m_jumpExitPower{4, 15};  // Given at every release, toward the exit side.
  std::string m_animClimbUp, m_animClimbDown;
  std::string m_animClimbRight, m_animClimbLeft;  // Railings only.
};

// What ladders and railings share: catching the character, holding it in place of its controller, and letting
// go.
class KzClimbable : public Engine::Component {
 public:
  using Settings = KzClimbSettings;
  enum class MoveDir { undefined, up, down, right, left };

  static void Describe(Engine::Schema<KzClimbable>& schema);

  // Measures it where it now stands. Until then it catches nothing.
  virtual void Ready() = 0;
  bool IsControlling() const { return m_isControlling; }
  // Every release pushes the character off in the same way, with or without a jump.
  void ReleaseControl(bool bJump);
  const Settings& GetSettings() const;
  bool GetCatchInput() const;

 protected:
  static constexpr float PUSHED_AXIS = 0.5f;

  static Engine::Rect WorldBox(const Engine::BoxCollider& box);

  void OnStart() override;
  // The start of every update step: catches the character while it is free, and lets go of it on a jump.
  // Tells whether the rest of the step moves it.
  bool KeepHold();
  Engine::Rect ComputeHeroBox() const;

  bool m_canExitRight = false, m_canExitLeft = false, m_canExitDown = false;
  Engine::Ref<KzCharacterController> m_player;
  Engine::Ref<KzCharacterMotor> m_motor;  // The controller's.

 private:
  virtual std::string_view Kind() const = 0;
  virtual const Settings& PlayerSettings() const = 0;
  virtual bool CanCatch(const Engine::Rect& hero) const = 0;
  virtual void OnCaught() = 0;
  virtual void OnReleased() = 0;
  // The part of the character's velocity that the climbing animation shows.
  virtual Engine::Vec2 AnimatedVelocity() const = 0;
  // The update step of the kind, each physics step or each frame as the package settings say.
  virtual void UpdateStep() = 0;

  void OnDisable() override { ReleaseControl(false); }
  void OnPhysicsStep() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  void TryTakecontrol();
  void Takecontrol();
  bool WantsToJumpOff();

  std::string m_playerName = "Player";
  bool m_autoCatch = false;  // Otherwise the vertical axis must be pushed.
  bool m_usePlayerSettings = true;
  Settings m_customSettings;
  float m_minTimeBetweenCatch = 0.3f;

  bool m_isControlling = false;
  float m_timeForNextCatch = 0;
  bool m_releaseJump = false;  // The jump button has been up since the catch.
  float m_defaultExitDir = -1;
  MoveDir m_moveDir = MoveDir::undefined;
};
