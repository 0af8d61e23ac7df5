#include "level/enemies/movers.h"

#include <optional>
#include <utility>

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
  std::optional<float> hold;
};

constexpr float CHASER_SCALE = 6;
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
      .Operation("SetTopAndBottom", &HorizontalMovement::SetTopAndBottom);
}

void HorizontalMovement::OnStart() {
  Base::OnStart();
  ReadyIn(CHARGER_READY_DELAY);
  hidden = hideUntil;
  if (hidden) ShowFigure(Object(), false);
}

void HorizontalMovement::Ready() {
  stopPositionX = Position().x - stopAfter;
  SetTopAndBottom(Position());
}

void HorizontalMovement::SetTopAndBottom(Engine::Vec3 position) {
  top += position.y;
  bottom += position.y;
}

bool HorizontalMovement::MeetsCriteria() {
  if (!fromBehind) return NearPlayer(playerOffset) && Position().x > stopPositionX;
  if (std::exchange(hidden, false)) ShowFigure(Object(), true);
  return PastPlayer(playerOffset) && Position().x < stopPositionX;
}

void HorizontalMovement::OnUpdate() {
  if (Waiting() || !MeetsCriteria()) return;
  Object().Move({-speed * DeltaTime(), Bob() + wobble});
  wobble = -wobble;
}

// This frame's change of height.
float HorizontalMovement::Bob() {
  if (vSpeed <= 0) return 0;
  const float y = Position().y, step = vSpeed * DeltaTime();
  if (goingUp && y < top) return step;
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
  if (mode == Modes::Starting && other.HasTag(Tags::PLAYER) && Vantor::Game().camera) Run(Visit());
}

void EnemyMoveIntoView::OnLateUpdate() {
  if (mode != Modes::Starting && stickyY) Object().SetY(height);
}

Engine::Routine EnemyMoveIntoView::Visit() {
  mode = Modes::Hidden;
  height = Position().y;
  Object().SetParent(&Vantor::Game().camera->Object());
  if (enemy) enemy->SetActive(true);
  Get<Engine::Collider>()->SetEnabled(false);

  co_await GetAhead(startPastPlayerDistance, moveInSpeed);
  co_await Become(Modes::MovingIntoView);
  co_await GetAhead(pausePastPlayerDistance, moveInSpeed);
  co_await Become(Modes::Paused);
  for (float left = pause; (left -= DeltaTime()) > 0; co_await Engine::NextFrame()) {
    if (driftBack) Object().Move({-DRIFT_BACK_SPEED * DeltaTime(), 0});
  }
  Engine::Audio().Play("BossExit");
  co_await Become(Modes::MovingOutOfView);
  co_await GetAhead(disappearPastPlayerDistance, moveOutSpeed);

  co_await Become(Modes::Finished);
  if (enemy) enemy->SetActive(false);
  Object().SetActive(false);
}

// The frame in which it reaches a mark only changes its mode; the new mode acts from the next frame.
Engine::Routine EnemyMoveIntoView::Become(Modes next) {
  mode = next;
  co_await Engine::NextFrame();
}

Engine::Routine EnemyMoveIntoView::GetAhead(float distance, float speed) {
  while (PlayerDistance() < distance) {
    Object().Move({speed * DeltaTime(), 0});
    co_await Engine::NextFrame();
  }
}

void FollowPlayer::Describe(Engine::Schema<FollowPlayer>& schema) {
  schema.Field("changePoints", &FollowPlayer::changePoints)
      .Field("delay", &FollowPlayer::delay)
      .Field("speed", &FollowPlayer::speed)
      .Field("facePlayer", &FollowPlayer::facePlayer)
      .Field("waitingOnPlayer", &FollowPlayer::waitingOnPlayer);
}

void FollowPlayer::OnPhysicsStep() {
  if (waitingOnPlayer) {
    waitingOnPlayer = !play || play->IsRunning();
    return;
  }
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
    if (facePlayer) Object().SetLocalScale(Engine::Vec3(pace.behindPlayer ? -1 : 1, 1, 0) * CHASER_SCALE);
    return;
  }
}

void FollowPlayer::Reposition() {
  Engine::Vec2 position = Position2D();
  for (const Engine::Vec2& point : changePoints) {
    if (point.x <= position.x) position.y = point.y;
  }
  position.x += speed * DeltaTime();
  Object().SetPosition(position);
}

void FollowAfterPass::Describe(Engine::Schema<FollowAfterPass>& schema) {
  schema.Field("distance", &FollowAfterPass::distance).Field("speed", &FollowAfterPass::speed);
}

void FollowAfterPass::OnUpdate() {
  if (!PastPlayer(distance)) return;
  if (InView()) speed += speed * PURSUIT_GAIN * DeltaTime();
  Object().Move({speed * DeltaTime(), 0});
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
    min += Position()[Axis()];
    max += Position()[Axis()];
  }
  anim = Get<Engine::Animator>();
  size = orientation = Object().LocalScale();
  velocity = speed;
  pauseLeft = pause;
}

void BackAndForth::OnUpdate() {
  if (pauseLeft > 0) return Rest();

  const float position = Position()[Axis()];
  if ((velocity < 0 && position < min) || (velocity > 0 && position > max)) Arrive();
  Engine::Vec2 step;
  step[Axis()] = velocity * DeltaTime();
  Object().Move(step);
}

void BackAndForth::Rest() {
  if (pauseLeft == pause) {
    Builder::SetAnimatorBool(anim, "Pause", true);
    if (turnImmediately) velocity = -velocity;
  }
  pauseLeft -= DeltaTime();
}

void BackAndForth::Arrive() {
  Builder::SetAnimatorBool(anim, "Pause", false);
  pauseLeft = pause;
  if (!turnImmediately) velocity = -velocity;
  if (maintainOrientation) return;

  if (velocity > 0) {
    orientation[Axis()] = -orientation[Axis()];
  } else {
    orientation = size;
  }
  Object().SetLocalScale(orientation);
}

}  // namespace Vantor
