/*
 * Moves enemies in independent ways: a charge set off by the player's distance, an entrance and
 * exit along with the camera, a chase paced by the place in view, a pursuit of a player who has
 * passed, and a shuttle between two bounds. Steps are mostly speed times DeltaTime, taken in
 * OnUpdate, or in the physics step for FollowPlayer. HorizontalMovement and FollowPlayer add up
 * their own `newPosition` between steps, so a move made from elsewhere is overwritten at their
 * next one. The others start from the object's current position.
 */
#include "level/enemies/movers.h"

#include <optional>

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "level/enemies/figure.h"
#include "player/player.h"

namespace Builder {
namespace {

constexpr float CHARGER_READY_DELAY = 1;
constexpr float DRIFT_BACK_SPEED = 20;
// The part of its speed that a pursuer gains in a second.
constexpr float PURSUIT_GAIN = 0.25f;

// What a chaser does between two places across the view.
struct Pace {
  float from, to;
  float speed;
  bool behindPlayer;
  // Seconds to keep this speed before choosing again. Without a value the choice is made afresh at
  // every step.
  std::optional<float> hold;
};

constexpr float CHASER_SCALE = 6;
// The ranges join up and the first match wins. A chaser between 0.45 and 0.65 runs at 720 for half
// a second before the next choice; one beyond 2 comes back at -1500.
constexpr Pace PACES[] = {
    {-1000, -1.1f, 1500, true, 1},     {-1.1f, 0.45f, 640, true, {}}, {0.45f, 0.65f, 720, false, 0.5f},
    {0.65f, 0.85f, 420, false, 0.25f}, {0.85f, 2, 50, false, 0.1f},   {2, 1000, -1500, false, 1},
};

}  // namespace

void HorizontalMovement::Describe(Engine::Schema<HorizontalMovement>& schema) {
  schema.Field("fromBehind", &HorizontalMovement::fromBehind)
      .Field("hideUntil", &HorizontalMovement::hideUntil)
      .Field("playerOffset", &HorizontalMovement::playerOffset)
      .Field("stopAfter", &HorizontalMovement::stopAfter)
      .Field("speed", &HorizontalMovement::speed)
      .Field("top", &HorizontalMovement::top)
      .Field("bottom", &HorizontalMovement::bottom)
      .Field("vSpeed", &HorizontalMovement::vSpeed, Engine::NotNegative())
      .Field("wobble", &HorizontalMovement::wobble)
      .Field("verticallyClose", &HorizontalMovement::verticallyClose)
      .Operation("SetTopAndBottom", &HorizontalMovement::SetTopAndBottom);
}

void HorizontalMovement::OnStart() {
  Base::OnStart();
  // Until Ready has run, `newPosition` and `stopPositionX` hold nothing usable, and OnUpdate
  // returns while it waits.
  ReadyIn(CHARGER_READY_DELAY);
  if (hideUntil) ShowFigure(Object(), false);
}

void HorizontalMovement::Ready() {
  newPosition = Position();
  // A charge to the left from x 500 with `stopAfter` 300 ends at 200. From behind the test is
  // reversed, so it takes a negative value: from 100, -300 gives 400.
  stopPositionX = Position().x - stopAfter;
  SetTopAndBottom(Position());
}

void HorizontalMovement::SetTopAndBottom(Engine::Vec3 position) {
  // The scene gives both bounds as offsets, and here they become heights in the world: a `top` of
  // 20 at height 100 becomes 120.
  top += position.y;
  bottom += position.y;
}

bool HorizontalMovement::MeetsCriteria() {
  if (!fromBehind) return NearPlayer(playerOffset, verticallyClose) && Position().x > stopPositionX;
  ShowFigure(Object(), true);
  return PastPlayer(playerOffset) && Position().x < stopPositionX;
}

void HorizontalMovement::OnUpdate() {
  if (Waiting() || !MeetsCriteria()) return;
  // A positive speed goes left, so a charge to the right needs a negative one.
  newPosition.x -= speed * DeltaTime();
  newPosition.y += Bob();
  if (wobble != 0) {
    // The sign changes with each moving frame, so a wobble of 3 gives +3, then -3, and the height
    // does not drift.
    newPosition.y += wobble;
    wobble = -wobble;
  }
  Object().SetPosition(newPosition);
}

// This frame's change of height.
float HorizontalMovement::Bob() {
  if (vSpeed <= 0) return 0;
  const float y = Position().y, step = vSpeed * DeltaTime();
  // The bound is checked before the step, so it can be passed by up to one step.
  if (goingUp && y < top) return step;
  // At the top it turns and sinks in the same frame. At the bottom it rests for one frame and
  // rises from the next.
  goingUp = y <= bottom;
  return goingUp ? 0 : -step;
}

void EnemyMoveIntoView::Describe(Engine::Schema<EnemyMoveIntoView>& schema) {
  schema.Field("startPastPlayerDistance", &EnemyMoveIntoView::startPastPlayerDistance)
      .Field("pausePastPlayerDistance", &EnemyMoveIntoView::pausePastPlayerDistance)
      .Field("disappearPastPlayerDistance", &EnemyMoveIntoView::disappearPastPlayerDistance)
      .Field("moveInSpeed", &EnemyMoveIntoView::moveInSpeed, Engine::Positive())
      .Field("moveOutSpeed", &EnemyMoveIntoView::moveOutSpeed, Engine::Positive())
      .Field("pause", &EnemyMoveIntoView::pause, Engine::NotNegative())
      .Field("driftBack", &EnemyMoveIntoView::driftBack)
      .Field("stickyY", &EnemyMoveIntoView::stickyY)
      .Field("enemy", &EnemyMoveIntoView::enemy);
}

void EnemyMoveIntoView::OnStart() {
  Base::OnStart();
  if (enemy) enemy->SetActive(false);
}

void EnemyMoveIntoView::OnTriggerEnter(Engine::Collider& other) {
  const auto camera = Vantor::Game().camera;
  if (!other.HasTag(Tags::PLAYER) || !camera) return;
  mode = Modes::Hidden;
  // As the camera's child it keeps its place in the view, and the speeds below are added to the
  // camera's own motion.
  Object().SetParent(&camera->Object());
  originalCameraY = camera->Position().y;
  if (enemy) enemy->SetActive(true);
  // With its collider off, the entrance cannot be set off a second time.
  Get<Engine::Collider>()->SetEnabled(false);
}

// The frame in which it reaches a mark only changes its mode; the new mode acts from the next frame.
void EnemyMoveIntoView::OnUpdate() {
  if (mode == Modes::Starting) return;
  Engine::Vec3 newPosition = Position();
  switch (mode) {
    case Modes::Starting:
      break;
    case Modes::Hidden:
      GetAhead(newPosition, startPastPlayerDistance, moveInSpeed, Modes::MovingIntoView);
      break;
    case Modes::MovingIntoView:
      GetAhead(newPosition, pausePastPlayerDistance, moveInSpeed, Modes::Paused);
      break;
    case Modes::Paused:
      pause -= DeltaTime();
      if (pause <= 0) {
        mode = Modes::MovingOutOfView;
        Engine::Audio().Play("BossExit");
      } else if (driftBack) {
        newPosition.x -= DRIFT_BACK_SPEED * DeltaTime();
      }
      break;
    case Modes::MovingOutOfView:
      GetAhead(newPosition, disappearPastPlayerDistance, moveOutSpeed, Modes::Finished);
      break;
    case Modes::Finished:
      if (enemy) enemy->SetActive(false);
      Object().SetActive(false);
      break;
  }
  if (const auto camera = Vantor::Game().camera; stickyY && camera) {
    const float cameraY = camera->Position().y;
    // Takes back what the camera's climb did to its child: when the camera goes from 10 to 13, 3
    // is subtracted and the height in the world stays the same.
    newPosition.y += originalCameraY - cameraY;
    originalCameraY = cameraY;
  }
  Object().SetPosition(newPosition);
}

void EnemyMoveIntoView::GetAhead(Engine::Vec3& newPosition, float distance, float speed, Modes next) {
  // Travel is towards greater x, so the marks should grow from start to pause to disappearance.
  // One already reached costs a single frame without a step.
  if (PlayerDistance() >= distance) {
    mode = next;
  } else {
    newPosition.x += speed * DeltaTime();
  }
}

void FollowPlayer::Describe(Engine::Schema<FollowPlayer>& schema) {
  schema.Field("changePoints", &FollowPlayer::changePoints)
      .Field("delay", &FollowPlayer::delay)
      .Field("speed", &FollowPlayer::speed)
      .Field("facePlayer", &FollowPlayer::facePlayer)
      .Field("waitingOnPlayer", &FollowPlayer::waitingOnPlayer);
}

void FollowPlayer::OnStart() {
  Base::OnStart();
  newPosition = Position2D();
}

void FollowPlayer::OnPhysicsStep() {
  if (waitingOnPlayer) {
    waitingOnPlayer = !play || play->IsRunning();
    return;
  }
  // The scene's own `speed` holds until its `delay` has run out; after that the table sets both.
  if (delay > 0) {
    delay -= DeltaTime();
  } else {
    ChoosePace();
  }
  Reposition();
}

void FollowPlayer::ChoosePace() {
  for (const Pace& pace : PACES) {
    if (!CamBetween(pace.from, pace.to)) continue;
    speed = pace.speed;
    delay = pace.hold.value_or(delay);
    // Replaces whatever scale the scene gave: x is -6 behind the player and 6 otherwise, y is 6.
    if (facePlayer) Object().SetLocalScale(Engine::Vec3(pace.behindPlayer ? -1 : 1, 1, 0) * CHASER_SCALE);
    return;
  }
}

void FollowPlayer::Reposition() {
  newPosition.x += speed * DeltaTime();
  for (const Engine::Vec2& point : changePoints) {
    // The last point passed in list order wins, so the points must run from left to right. With
    // (100, 5) and (200, 9) the height is 5 at x 150 and 9 at 250.
    if (point.x <= Position().x) newPosition.y = point.y;
  }
  Object().SetPosition(newPosition);
}

void FollowAfterPass::Describe(Engine::Schema<FollowAfterPass>& schema) {
  schema.Field("distance", &FollowAfterPass::distance).Field("speed", &FollowAfterPass::speed);
}

void FollowAfterPass::OnUpdate() {
  // Once passed, it keeps going even if the player turns back.
  past = past || PastPlayer(distance);
  if (!past) return;
  // The gain compounds, but only in view: at a speed of 100, a frame of 0.02 s adds 100 * 0.25 *
  // 0.02 = 0.5.
  if (InView()) speed += speed * PURSUIT_GAIN * DeltaTime();
  Engine::Vec2 newPos = Position2D();
  newPos.x += speed * DeltaTime();
  Object().SetPosition(newPos);
}

}  // namespace Builder

namespace Vantor {

void BackAndForth::Describe(Engine::Schema<BackAndForth>& schema) {
  schema.Inherit<Enemy>()
      .Field("relative", &BackAndForth::relative)
      .Field("vertical", &BackAndForth::vertical)
      .Field("min", &BackAndForth::min)
      .Field("max", &BackAndForth::max)
      .Field("speed", &BackAndForth::speed)
      .Field("pause", &BackAndForth::pause, Engine::NotNegative())
      .Field("maintainOrientation", &BackAndForth::maintainOrientation)
      .Field("turnImmediately", &BackAndForth::turnImmediately);
}

void BackAndForth::OnStart() {
  Enemy::OnStart();
  if (relative) {
    // Relative bounds are moved to where it starts: at 50, a `min` of -10 becomes 40.
    min += Position()[Axis()];
    max += Position()[Axis()];
  }
  velocity = speed;
  sizeX = Object().LocalScale().x;
  sizeY = Object().LocalScale().y;
  // `pause` is counted down, so the full length is kept here for the next rest.
  _pause = pause;
  anim = Get<Engine::Animator>();
  newOrientation = {sizeX, sizeY, 1};
}

void BackAndForth::OnUpdate() {
  position = Position()[Axis()];
  // With a pause set it rests at its start too, before its first step.
  if (pause > 0) return Rest();

  // The direction is tested as well, so that once turned it does not turn again while still
  // outside the bound.
  if ((position < min && velocity < 0) || (position > max && velocity > 0)) Arrive();
  Engine::Vec2 step;
  step[Axis()] = velocity * DeltaTime();
  Object().Move(step);
}

void BackAndForth::Rest() {
  // Holds only in the first frame of a rest, as the countdown starts from an exact copy of
  // `_pause`.
  if (pause == _pause) {
    Builder::SetAnimatorBool(anim, "Pause", true);
    if (turnImmediately) velocity = -velocity;
  }
  pause -= DeltaTime();
}

// A pause counted down to exactly 0 is never started again.
void BackAndForth::Arrive() {
  if (pause < 0) {
    Builder::SetAnimatorBool(anim, "Pause", false);
    pause = _pause;
  }
  if (!turnImmediately) velocity = -velocity;
  if (maintainOrientation) return;

  // When the turn was made just above, the scene's scale serves the way to `min` and its mirror
  // the way to `max`: a `sizeX` of 2 becomes -2 at the low end and 2 again at the high one. A
  // vertical mover mirrors y instead.
  if (velocity > 0) {
    newOrientation[Axis()] = -newOrientation[Axis()];
  } else if (velocity < 0) {
    newOrientation.x = sizeX;
    newOrientation.y = sizeY;
  }
  Object().SetLocalScale(newOrientation);
}

}  // namespace Vantor
