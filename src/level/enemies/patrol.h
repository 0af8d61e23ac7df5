#pragma once

#include "engine/scene/component.h"
#include "level/interfaces.h"

namespace Engine {
class Animator;
}

namespace Builder {

// Goes to and fro between bounds on either axis or both, with a pause at the start and at each end.
class Patrol : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Patrol>& schema);

  void StopMovement() { stop = true; }
  void StartMovement() { stop = false; }
  virtual void SetSpeeds();
  float X() { return Mover().Position().x; }
  float Y() { return Mover().Position().y; }
  float DistanceUntilPause() { return velocity < 0 ? X() - minX : maxX - X(); }
  void ChangeDirection(bool thenPause);
  void ChangeVerticalDirection();
  void Pause();
  void Unpause();
  void ChasePlayer();
  bool NotFacingPlayer();

  // Bosses and throwers hold it still with this.
  bool stop = false;
  bool isDead = false;

 protected:
  void OnWake() override;
  void OnUpdate() override;
  virtual Engine::SceneObject& Mover() { return Object(); }
  virtual void Advance(Engine::Vec2 step) { Mover().Move(step); }
  void MakeBoundsRelative();
  // The start of its death: it halts, and after `dieDelay` its figure bursts.
  Engine::Routine Burst();

  float minX = 0, maxX = 0, speed = 0;
  float lowPoint = 0, highPoint = 0, verticalSpeed = 0;
  float dieDelay = 0;
  bool changeOrientation = false;
  float velocity = 0, yVelocity = 0;
  // The scales for moving right and for moving left, whichever way the art faces.
  Engine::Vec2 left, right;
  bool facingRight = false;

 private:
  // Counts down each pause; its scene value is the first pause and, kept in `_pause`, every other.
  float pause = 0, _pause = 0;
  // How far before an end the animation is told of the pause.
  float pausePreroll = 0;
  bool notYetPrepaused = true;
  bool follow = false;
  float directionDelay = 0.3f, _directionDelay = 0.3f;

  Engine::Ref<Engine::Animator> anim;
};

// The patrol of killable enemies. It stands still unless `stop` is cleared in its scene.
class Movement final : public Patrol {
 public:
  static void Describe(Engine::Schema<Movement>& schema);
  Movement() { stop = true; }

  void Ready();
  void Kill();

 private:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void Advance(Engine::Vec2 step) override;
  Engine::Routine Perish();

  // A sibling named "horizontal", such as a shadow, which follows only the sideways motion.
  Engine::Ref<Engine::SceneObject> horizontalOnly;
  bool readied = false;
  // This frame's sideways step.
  float xPos = 0;
};

}  // namespace Builder

namespace Vantor {

class Throw;

// The patrol of throwers, bosses and others that take stomps as hit points. Its death can end the level.
class EnemyPatrol2D final : public Builder::Patrol, public IEnemy {
 public:
  static void Describe(Engine::Schema<EnemyPatrol2D>& schema);
  EnemyPatrol2D() { changeOrientation = true; }

  void Kill() override;
  void SetSpeeds() override;

  // With any object here, the death ends the level.
  Engine::Ref<Engine::SceneObject> levelEndPanel;
  // How many times the default gravity its fall on death takes; one for every patrol.
  static inline float fallSpeed = 100;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  Engine::SceneObject& Mover() override;
  Engine::Routine Perish();

  bool relative = true;
  bool startBackwards = false;
  bool parented = false;
  // Also while it is stopped.
  bool fallOnDeath = false;
  float stunTime = 0;
  Engine::Ref<Throw> trow;
};

}  // namespace Vantor
