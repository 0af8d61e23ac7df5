#pragma once

#include "engine/scene/component.h"

struct KzAttack;
class KzBullet;
class KzEdgeGrab;
class KzHitable;
class KzLadder;
class KzRailings;

// Hears what a character does, once it has joined through KzCharacterController::AddListener().
class KzCharacterEventListener : public Engine::Component {
 public:
  virtual void OnTouchGround() {}
  // Not for a jump.
  virtual void OnLeaveGround() {}
  // Only for the controller's own jump button, not for KzCharacterController::Jump().
  virtual void OnJump() {}
  virtual void OnGlideStart() {}
  virtual void OnGlideEnd() {}
  virtual void OnSlideStart() {}
  virtual void OnSlideEnd() {}
  virtual void OnHoverStart() {}
  virtual void OnHoverEnd() {}
  virtual void OnPunchStart() {}
  virtual void OnPunchEnd() {}
  // These two are raised by whoever drives the controller.
  virtual void OnPlayerStop() {}
  virtual void OnPlayerStart() {}
  virtual void OnDeadStart() {}
  virtual void OnDeadEnd() {}
  virtual void OnWallSlideStart() {}
  virtual void OnWallSlideEnd() {}
  virtual void OnCrouchStart() {}
  virtual void OnCrouchEnd() {}
  virtual void OnWallJumpStart() {}
  virtual void OnWallJumpEnd() {}
  virtual void OnAttackStart(KzAttack&) {}
  virtual void OnAttackBulletFired(KzAttack&, KzBullet&) {}
  virtual void OnAttackMeleeHit(KzAttack&, KzHitable&) {}
  virtual void OnAttackEnd(KzAttack&) {}
  virtual void OnShiftStart() {}
  virtual void OnShiftEnd() {}
  virtual void OnEdgeGrabStart(KzEdgeGrab&) {}
  virtual void OnEdgeGrabEnd(KzEdgeGrab&) {}
  virtual void OnLadderCatch(KzLadder&) {}
  virtual void OnLadderRelease(KzLadder&) {}
  virtual void OnRailingsCatch(KzRailings&) {}
  virtual void OnRailingsRelease(KzRailings&) {}
};
