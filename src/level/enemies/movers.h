#pragma once

#include <vector>

#include "level/base.h"
#include "level/enemy.h"

namespace Builder {

// Charges left once the player is near. From behind, with a negative speed and stopAfter, it charges right
// once he has passed.
class HorizontalMovement final : public Base {
 public:
  static void Describe(Engine::Schema<HorizontalMovement>& schema);

  void Ready() override;
  void SetTopAndBottom(Engine::Vec3 position);
  // Whether it moves in this frame. Asking also shows a hidden one that comes from behind.
  bool MeetsCriteria();

 private:
  void OnStart() override;
  void OnUpdate() override;
  float Bob();

  bool fromBehind = false, hideUntil = false;
  float playerOffset = 1000, stopAfter = 2500, speed = 1000;
  // It bobs between these heights, which count from its start.
  float top = 0, bottom = 0, vSpeed = 0;
  float wobble = 0;
  // Handed to the nearness test, which keeps its height window either way.
  bool verticallyClose = false;

  Engine::Vec3 newPosition;
  float stopPositionX = 0;
  bool goingUp = true;
};

// Set off by the player, it rides with the camera into view, stays a while and leaves ahead of him.
class EnemyMoveIntoView final : public Base {
 public:
  enum class Modes { Starting, Hidden, MovingIntoView, Paused, MovingOutOfView, Finished };

  static void Describe(Engine::Schema<EnemyMoveIntoView>& schema);

 private:
  void OnStart() override;
  void OnTriggerEnter(Engine::Collider& other) override;
  void OnUpdate() override;
  // Moves it on at that speed until the player is that far behind, and then goes on to the next mode.
  void GetAhead(Engine::Vec3& newPosition, float distance, float speed, Modes next);

  float startPastPlayerDistance = 1000, pausePastPlayerDistance = 600, disappearPastPlayerDistance = 2000;
  float moveInSpeed = 1000, moveOutSpeed = 500;
  // Counts down its stay.
  float pause = 0;
  bool driftBack = true;
  // It keeps its height when the camera rises or sinks.
  bool stickyY = true;
  Engine::Ref<Engine::SceneObject> enemy;

  Modes mode = Modes::Starting;
  float originalCameraY = 0;
};

// A chaser that keeps to a band of the screen by changing its speed.
class FollowPlayer final : public Base {
 public:
  static void Describe(Engine::Schema<FollowPlayer>& schema);

  void Reposition();

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
  void ChoosePace();

  // From each point's x onward it flies at that point's y.
  std::vector<Engine::Vec2> changePoints;
  // How long it keeps its present speed.
  float delay = 1.2f;
  Engine::Vec2 newPosition;
  float speed = 0;
  bool facePlayer = true;
  // Until the player first does anything but run.
  bool waitingOnPlayer = true;
};

// Runs after the player once he has passed, faster and faster while it is in view.
class FollowAfterPass final : public Base {
 public:
  static void Describe(Engine::Schema<FollowAfterPass>& schema);

 private:
  void OnUpdate() override;

  float distance = 1000;
  float speed = 600;
  bool past = false;
};

}  // namespace Builder

namespace Vantor {

// Shuttles between two bounds on one axis, with a pause at the start and at each end. A kill zone beside it
// does the hurting.
class BackAndForth final : public Enemy {
 public:
  static void Describe(Engine::Schema<BackAndForth>& schema);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Rest();
  void Arrive();
  int Axis() const { return vertical ? 1 : 0; }

  bool relative = false, vertical = false;
  float min = 0, max = 0, speed = 300;
  // Counts down each pause; its scene value is the length of every one, kept in `_pause`.
  float pause = 0;
  bool maintainOrientation = false;
  // It turns back as a pause begins, and so never without one.
  bool turnImmediately = false;

  float velocity = 0;
  float sizeX = 0, sizeY = 0;
  float _pause = 0;
  Engine::Ref<Engine::Animator> anim;
  // Where it is along its axis.
  float position = 0;
  // The scale last given to it.
  Engine::Vec3 newOrientation;
};

}  // namespace Vantor
