/*
 * Lets objects fall at a constant speed to a given height, after an optional delay. SinkTo, called
 * once a frame, spends the delay, then lowers the stored position and reports when the object is
 * down. DropTo picks start and floor, and adds a shake and a switch-off on landing.
 */
#include "level/movers/drops.h"

#include "engine/animation/tween.h"

namespace Vantor {
namespace {

constexpr float SHAKE_SECONDS = 0.5f;
constexpr Engine::Vec3 SHAKE_STRENGTH{15, 15, 0};
constexpr int SHAKE_VIBRATO = 30;
constexpr float SHAKE_RANDOMNESS = 60;

}  // namespace

void Drop::Describe(Engine::Schema<Drop>& schema) {
  schema.Field("speed", &Drop::speed, Engine::Positive())
      .Field("delay", &Drop::delay)
      .Field("triggered", &Drop::triggered)
      .Operation("Trigger", &Drop::Trigger);
}

bool Drop::SinkTo(float floor) {
  if (!triggered) return false;
  if (delay > 0) {
    delay -= DeltaTime();
    return false;
  }
  if (Position().y <= floor) return true;
  // The clamp keeps a long frame from passing the floor; landing is reported on the next call.
  newPosition.y = std::max(newPosition.y - speed * DeltaTime(), floor);
  Object().SetPosition(newPosition);
  return false;
}

void DropTo::Describe(Engine::Schema<DropTo>& schema) {
  schema.Inherit<Drop>()
      .Field("startY", &DropTo::startY)
      .Field("y", &DropTo::y)
      .Field("shake", &DropTo::shake)
      .Field("disableAfterFall", &DropTo::disableAfterFall)
      .Field("format", &DropTo::format)
      .Operation("ReTrigger", &DropTo::ReTrigger)
      .Operation("Reset", &DropTo::Reset);
}

void DropTo::ReTrigger(float newSpeed) {
  PlaceAt(startY);
  if (newSpeed != 0) speed = newSpeed;
  triggered = true;
}

void DropTo::OnStart() {
  Drop::OnStart();
  if (startY == 0) return;
  // Read before PlaceAt moves the object, or the floor would become the start height.
  y = Position().y;
  PlaceAt(startY);
}

void DropTo::OnUpdate() {
  // Taken before SinkTo spends the delay, so a delay that ends in this very frame still gets its
  // shake.
  const bool waiting = triggered && delay > 0;
  const bool landed = SinkTo(y);
  if (waiting && delay <= SHAKE_SECONDS && shake && !std::exchange(shook, true)) {
    Run(Engine::ShakePosition(Object(), SHAKE_SECONDS, SHAKE_STRENGTH, SHAKE_VIBRATO, SHAKE_RANDOMNESS));
  }
  if (landed && !std::exchange(disabled, true) && disableAfterFall) disableAfterFall->SetActive(false);
}

}  // namespace Vantor
