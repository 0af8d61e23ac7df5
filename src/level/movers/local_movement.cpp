/*
 * Moves an object left and right in its parent's space. Setup arms the count-down; each update
 * spends it, then steps newPosition until a bound is crossed, where Turn sets the new direction
 * and reloads the pause. The scene bounds are kept in realMax and realMin, because randomized runs
 * overwrite max and min.
 */
#include "level/movers/local_movement.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace Builder {

void LocalMovement::Describe(Engine::Schema<LocalMovement>& schema) {
  using Self = LocalMovement;
  schema.Field("max", &Self::max)
      .Field("min", &Self::min)
      .Field("timing", &Self::timing)
      .Field("speed", &Self::speed)
      .Field("active", &Self::active)
      .Field("initialPause", &Self::initialPause)
      .Field("randomize", &Self::randomize)
      .Field("direction", &Self::direction)
      .Field("stopAtEnd", &Self::stopAtEnd)
      .Field("flipX", &Self::flipX)
      .Field("flipY", &Self::flipY)
      .Field("hideOnPause", &Self::hideOnPause)
      .Operation("Setup", &Self::Setup);
}

void LocalMovement::OnStart() {
  Base::OnStart();
  if (active) Setup(true);
  r = Get<Engine::SpriteRenderer>();
  col = Get<Engine::Collider>();
}

// `timing` is also the count-down: what is left of it becomes the pause at each end.
void LocalMovement::Setup(bool ignoreActive) {
  if (active && !ignoreActive) return;
  // Saved before the initial pause is added: with timing 2 and initialPause 1, the first wait is 3
  // seconds and later ones 2.
  _timing = timing;
  timing = initialPause + timing;
  newPosition = Object().LocalPosition();
  realMax = max;
  realMin = min;
  active = true;
}

void LocalMovement::OnUpdate() {
  if (!active) return;
  timing -= DeltaTime();
  if (timing <= 0 || hideOnPause) Show(timing <= 0);
  if (timing > 0) return;

  // Both bounds count, whichever way it goes: rounding may leave it just outside the one it has turned at.
  newPosition.x += direction * speed * DeltaTime();
  if (newPosition.x >= min && newPosition.x <= max) return Object().SetLocalPosition(newPosition);
  active = !stopAtEnd;
  // The side it left by decides the way, so -1 against a min of 0 sends it right.
  if (active) Turn(newPosition.x < min ? 1 : -1);
}

void LocalMovement::Show(bool shown) {
  if (r) r->SetEnabled(shown);
  if (col) col->SetEnabled(shown);
}

void LocalMovement::Turn(float newDirection) {
  direction = newDirection;
  timing = _timing;
  if (r && flipX) r->flipX = direction < 0;
  if (r && flipY) r->flipY = direction < 0;
  const float x = Object().LocalPosition().x;
  // Drawn up to realMax, not the last max, or a run could never grow longer again; from x 10 with
  // a realMax of 100 it turns somewhere between the two.
  if (randomize && direction > 0) max = Engine::Random().Range(x, realMax);
  if (randomize && direction < 0) min = Engine::Random().Range(realMin, x);
}

}  // namespace Builder
