/*
 * Drives the villain's vehicle from point to point and puts him back to his starting state
 * whenever he is enabled. Move or FreshMove sets a target, a distance and a rate; OnUpdate then
 * adds a share of that distance each frame until the target is reached or passed. Changes of place
 * go through Place and Step, which keep vehiclePosition and the vehicle itself in agreement.
 */
#include "level/boss/noid.h"

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/set_shown.h"
#include "level/enemy.h"
#include "level/platforms/bounce.h"

namespace Builder {

void Noid::Describe(Engine::Schema<Noid>& schema) {
  schema.Field("vehicle", &Noid::vehicle)
      .Field("laser", &Noid::laser)
      .Field("fire", &Noid::fire)
      .Field("lights", &Noid::lights)
      .Field("cockpit", &Noid::cockpit)
      .Field("pinkClue", &Noid::pinkClue)
      .Field("blueClue", &Noid::blueClue)
      .Field("projectile", &Noid::projectile)
      .Field("projectileOffset", &Noid::projectileOffset)
      .Field("behaviour", &Noid::behaviour)
      .Field("startPosition", &Noid::startPosition)
      .Field("stopPosition", &Noid::stopPosition)
      .Field("backInPosition", &Noid::backInPosition)
      .Field("fullInPosition", &Noid::fullInPosition)
      .Field("reallySlowSpeed", &Noid::reallySlowSpeed, Engine::Positive())
      .Field("slowSpeed", &Noid::slowSpeed, Engine::Positive())
      .Field("fastSpeed", &Noid::fastSpeed, Engine::Positive())
      .Field("reallyFastSpeed", &Noid::reallyFastSpeed, Engine::Positive())
      .Rule("expected a vehicle, and a grandparent",
            [](auto& self) { return self.vehicle && self.Object().Find("../.."); })
      .Operation("Trigger", &Noid::Trigger)
      .Operation("ResetVehicle", &Noid::ResetVehicle);
}

void Noid::Register() {
  Vantor::Game().noid = this;
  Vantor::Game().boss = Object().Find("../..");
}

void Noid::OnEnable() {
  Register();
  noidAnim = Get<Engine::Animator>();
  if (fire) smoke = Object().Find("../Smoke");
  // Read before the reset, because Place keeps the z that it finds here.
  vehiclePosition = vehicle->LocalPosition();
  ResetVehicle();
}

void Noid::ResetVehicle() {
  vehicleMoving = false;
  Clear();
  for (const ObjectRef& part : {smoke, laser, fire}) Engine::SetShown(part, false);
  Place(startPosition);
}

void Noid::Clear() {
  Object().SetLocalRotation({});
  // With the stop where the vehicle stands, no way is left on either axis. A sideways move that is
  // cleared therefore ends at the next update.
  vehicleStop = Engine::Vec2(vehicle->LocalPosition());
  distance = {};
  speed = 0;
}

// Sets one axis and leaves the other as it was. A diagonal thus takes two calls, N or S for the y
// and then NE or SE for the x; the later call decides the direction and the rate.
void Noid::Move(Directions way, float target, float rate) {
  const int axis = way == Directions::N || way == Directions::S ? 1 : 0;
  vehicleMoving = true;
  direction = way;
  speed = rate;
  vehicleStop[axis] = target;
  distance[axis] = target - vehicle->LocalPosition()[axis];
}

void Noid::FreshMove(Directions way, float target, float rate) {
  // Otherwise the other axis would keep the stop and distance of the move before.
  Clear();
  Move(way, target, rate);
}

void Noid::OnUpdate() {
  if (!vehicleMoving) return;
  const Engine::Vec2 position(vehicle->LocalPosition()), left = vehicleStop - position;
  // A share of the whole distance, not of what is left, so the speed is even. From -1460 to 200 at
  // a rate of 0.5 is 1660 units, covered at 830 a second in 2 seconds.
  const Engine::Vec2 step = distance * (speed * DeltaTime());

  if (E() || W()) {
    if (E() ? left.x > 0 : left.x < 0) return Step({step.x, 0});
    // A long frame can carry the vehicle past its target, so it is set exactly on it, at the
    // height it has.
    Place({vehicleStop.x, vehiclePosition.y});
    vehicleMoving = false;
    // Ending at the starting x counts as having left: smoke, laser and fire are hidden and the
    // height is restored.
    if (vehicleStop.x == startPosition.x) ResetVehicle();
  } else if ((N() && left.y > 0) || (S() && left.y < 0)) {
    Step({0, step.y});
  } else if ((NE() && (left.y > 0 || left.x > 0)) || (SE() && (left.y < 0 || left.x > 0))) {
    // Goes on while either axis has way left. Both distances are covered at one rate, so they run
    // out together if both were measured from the same spot.
    Step(step);
  }
}

void Noid::Place(Engine::Vec2 position) {
  vehiclePosition = Engine::Vec3(position, vehiclePosition.z);
  vehicle->SetLocalPosition(vehiclePosition);
}

void Noid::Step(Engine::Vec2 step) {
  vehiclePosition += Engine::Vec3(step, 0);
  vehicle->SetLocalPosition(vehiclePosition);
}

void Noid::Animate(std::string_view trigger) {
  if (noidAnim) noidAnim->SetTrigger(trigger);
}

void Noid::Arm(bool armed) {
  if (const auto zone = Get<Vantor::KillZone>()) armed ? zone->Activate() : zone->Disable();
}

// Looked up each time, since a restart from a checkpoint may skip his entrance.
void Noid::SetBobbing(bool bobbing) {
  const auto bouncey = Object().GetInChildren<Bounce>();
  if (!bouncey) return;
  bouncey->SetEnabled(bobbing);
  if (bobbing) bouncey->Reset();
}

}  // namespace Builder
