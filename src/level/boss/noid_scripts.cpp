// The villain's choreography.

#include "engine/audio/audio.h"
#include "engine/scene/set_shown.h"
#include "level/boss/noid.h"
#include "level/hazards/projectiles.h"

namespace Builder {
namespace {

using Engine::Audio;
using Engine::Routine;
using Engine::Seconds;

// How long a warning stands before its danger: the clues in LaserIn and FireIn, the lights in
// Beam. Beam is awaited, so a change here also shifts the rest of SpaceshipBackIn.
constexpr float WARNING_SECONDS = 0.75f;

constexpr float HOVER_TILT = 10;
constexpr Engine::Vec2 HOVER_ENTRY{640, 900};
constexpr float HOVER_LOW = -60, HOVER_HIGH = 45, HOVER_FAR_AHEAD = 1800;

constexpr float SHIP_AHEAD = 500, SHIP_OVERHEAD = -300, SHIP_GONE = -2060, SHIP_HEIGHT = 350;

}  // namespace

// The routines of an act run side by side, and each delay counts from the trigger, not from the
// end of the one before. In Attack1 LaserIn(5) is over at 6.5 seconds, so the laser and clue it
// shares with LaserIn(8) are hidden again in time.
void Noid::Trigger() {
  switch (behaviour) {
    case Behaviours::CruiseIn:
      Run(CruiseIn(1));
      Run(LaserIn(7));
      break;
    case Behaviours::CruiseOut:
      Run(CruiseOut(1));
      break;
    case Behaviours::Attack1:
      Run(BackIn(1.6f));
      Run(LaserIn(5));
      Run(LaserIn(8));
      Run(FireIn(11));
      Run(LaserIn(14));
      Run(FireIn(17));
      break;
    case Behaviours::SlamBreaks:
      Run(SlamBreaks());
      break;
    case Behaviours::CruiseInChill:
      Run(CruiseIn(1));
      break;
    case Behaviours::Laugh:
      Run(LaughIn(0));
      break;
    case Behaviours::HoverIn:
      Run(HoverDown(2));
      Run(HoverAway(4.6f));
      break;
    // The acts overlap: the first Chopper3 fires its last shots at 30.5 and 31.5 seconds, when the
    // second has already begun. That one fires its last at 37.5, 2.5 seconds before HoverAway.
    case Behaviours::HoverBackIn:
      Run(HoverIn(0));
      Run(Chopper1(3));
      Run(Chopper2(10.5f));
      Run(FlyBy(16));
      Run(Chopper3(24));
      Run(Chopper3(30));
      Run(HoverAway(40));
      break;
    case Behaviours::SpaceshipIn:
      Run(SpaceshipIn(0));
      break;
    case Behaviours::SpaceshipOut:
      Run(SpaceshipOut(0));
      break;
    case Behaviours::SpaceshipBackIn:
      Run(SpaceshipBackIn(0));
      break;
  }
}

// The car. The cruises start at once: their delay only makes the routine last.

Routine Noid::CruiseIn(float delay) {
  Audio().Play("BossEnter");
  FreshMove(Directions::E, fullInPosition.x, slowSpeed);
  co_await Seconds(delay);
}

Routine Noid::CruiseOut(float delay) {
  FreshMove(Directions::E, stopPosition.x, fastSpeed);
  Audio().Play("BossExit");
  co_await Seconds(delay);
}

Routine Noid::BackIn(float delay) {
  FreshMove(Directions::W, backInPosition.x, reallySlowSpeed);
  co_await Seconds(delay);
  Audio().Play("BossEnter");
}

Routine Noid::LaserIn(float delay) {
  co_await Seconds(delay);
  Audio().Play("NoidPowerUp");
  Animate("Attack");
  Engine::SetShown(blueClue, true);
  co_await Seconds(WARNING_SECONDS);
  // The laser appears before the clue goes, with no wait between, so danger follows warning
  // without a gap. With a delay of 5 the clue shows at 5 seconds, the laser at 5.75, and it is
  // gone at 6.5.
  Engine::SetShown(laser, true);
  Engine::SetShown(blueClue, false);
  co_await Seconds(0.75f);
  Engine::SetShown(laser, false);
}

Routine Noid::FireIn(float delay) {
  co_await Seconds(delay);
  Animate("Taunt");
  Engine::SetShown(pinkClue, true);
  co_await Seconds(WARNING_SECONDS);
  Engine::SetShown(pinkClue, false);
  Audio().Play("Brakes");
  Engine::SetShown(fire, true);
  co_await Seconds(0.75f);
  Engine::SetShown(fire, false);
}

Routine Noid::SlamBreaks() {
  Animate("Taunt");
  Audio().Play("Brakes");
  Engine::SetShown(blueClue, true);
  co_await Seconds(0.5f);
  Engine::SetShown(smoke, true);
  co_await Seconds(0.15f);
  Engine::SetShown(blueClue, false);
  // He turns back 0.65 seconds after the brakes sound; the smoke is still shown when this routine
  // ends.
  FreshMove(Directions::W, startPosition.x, reallyFastSpeed);
}

Routine Noid::LaughIn(float delay) {
  co_await Seconds(delay);
  Animate("Laugh");
  Audio().Play("Laugh");
}

// The helicopter.

Routine Noid::HoverDown(float delay) {
  // The descent begins at once; `delay` is how long he leans. With 2 he straightens at 2 seconds
  // and laughs at 5, just before HoverAway(4.6) moves him at 5.1.
  Audio().Play("Chopper");
  FreshMove(Directions::S, fullInPosition.y, slowSpeed);
  Object().Rotate(HOVER_TILT);
  co_await Seconds(delay);
  Object().Rotate(-HOVER_TILT);
  co_await Seconds(3);
  Audio().Play("Laugh", 1.3f);
}

Routine Noid::HoverAway(float delay) {
  co_await Seconds(delay);
  Audio().Play("Chopper");
  co_await Seconds(0.5f);
  FreshMove(Directions::W, stopPosition.x, fastSpeed);
  Object().Rotate(HOVER_TILT);
  Arm(true);
}

Routine Noid::HoverIn(float delay) {
  co_await Seconds(delay);
  Clear();
  Place(HOVER_ENTRY);
  Audio().Play("Chopper");
  co_await Seconds(0.5f);
  FreshMove(Directions::S, backInPosition.y, slowSpeed);
  Object().Rotate(HOVER_TILT);
  co_await Seconds(2);
  Object().Rotate(-HOVER_TILT);
}

Routine Noid::Chopper1(float delay) {
  co_await Seconds(delay);
  Run(ShootLong(0));
  co_await Seconds(2.5f);
  Audio().Play("Chopper");
  co_await Seconds(0.5f);
  FreshMove(Directions::S, HOVER_LOW, fastSpeed);
  // Run, not co_await, so that ShootLong is called as the descent starts and not after this
  // two-second volley.
  Run(Shoot(0, 2, 1));
  co_await ShootLong(4);
}

Routine Noid::Chopper2(float delay) {
  co_await Seconds(delay);
  Audio().Play("Chopper");
  co_await Seconds(0.5f);
  FreshMove(Directions::N, HOVER_HIGH, fastSpeed);
  co_await Seconds(2);
  co_await Shoot(0, 2, 1);
}

Routine Noid::Chopper3(float delay) {
  co_await Seconds(delay);
  Audio().Play("Chopper");
  co_await Seconds(1);
  FreshMove(Directions::W, backInPosition.x, slowSpeed);
  co_await Seconds(2);
  FreshMove(Directions::S, HOVER_LOW, fastSpeed);
  // Run beside the routine, the volley fires 1 and 2 seconds into the descent, before the climb at
  // 2.5. Awaited, it would put the climb off to 4.5.
  Run(Shoot(0, 2, 1));
  co_await Seconds(2.5f);
  FreshMove(Directions::N, HOVER_HIGH, fastSpeed);
  co_await Shoot(0, 2, 1);
}

Routine Noid::FlyBy(float delay) {
  co_await Seconds(delay);
  Animate("Attack");
  Audio().Play("Chopper");
  co_await Seconds(0.5f);
  FreshMove(Directions::W, stopPosition.x, fastSpeed);
  co_await Seconds(4);
  Audio().Play("Chopper");
  co_await Seconds(1);
  Move(Directions::E, HOVER_FAR_AHEAD, speed);
  Object().Rotate({0, 180, 0});
}

// `shotDelay` apart, the first `shotDelay` after the trigger. The shots travel along with him.
Routine Noid::Shoot(float delay, int count, float shotDelay) {
  if (delay > 0) co_await Seconds(delay);
  Animate("Attack");
  // `projectile` is tested before each wait, so without one the loop ends at once and a routine
  // awaiting it goes on with no pause. Otherwise Shoot(0, 2, 1) ends with its second shot, at 2
  // seconds.
  for (int shot = 0; shot < count && projectile; ++shot) {
    co_await Seconds(shotDelay);
    Audio().Play("Laser");
    // `bullet` is a member that overlapping volleys share. No wait may come between here and
    // Ready, or another volley could replace it halfway.
    bullet = &Engine::Scenes().Instantiate(projectile, Position2D() + projectileOffset);
    bullet->SetParent(Object());
    bullet->SetActive(true);
    bullet->Get<Projectile>()->Ready();
  }
}

// The spaceship.

Routine Noid::SpaceshipIn(float delay) {
  SetBobbing(false);
  co_await Seconds(delay);
  // Straight onto the vehicle, as a flat point: the integrated position stays where the last reset left it.
  vehicle->SetLocalPosition(startPosition);
  Audio().Play("BossEnter");
  Move(Directions::S, stopPosition.y, slowSpeed);
  vehicleStop.x = stopPosition.x;
  co_await Seconds(2);
  SetBobbing(true);
  co_await Seconds(2);
  Audio().Play("Laugh");
}

Routine Noid::SpaceshipOut(float delay) {
  co_await Seconds(delay);
  FlyOff();
}

void Noid::FlyOff() {
  SetBobbing(false);
  Audio().Play("BossExit");
  FreshMove(Directions::W, SHIP_GONE, reallyFastSpeed);
}

Routine Noid::SpaceshipBackIn(float delay) {
  co_await Seconds(delay);
  SetBobbing(false);
  // PeekAndShoot and Beam show these for a moment, so both must start hidden.
  Engine::SetShown(cockpit, false);
  Engine::SetShown(lights, false);
  Audio().Play("BossEnter");
  Move(Directions::E, SHIP_AHEAD, fastSpeed);
  co_await Seconds(1.5f);
  Move(Directions::N, SHIP_HEIGHT, slowSpeed);
  co_await PeekAndShoot();
  co_await Seconds(1.5f);
  Run(Shoot(0, 1, 1));
  co_await Seconds(6);

  Move(Directions::W, SHIP_OVERHEAD, slowSpeed);
  co_await Seconds(1.5f);
  co_await Beam();
  co_await Seconds(1);
  co_await Beam();
  co_await Seconds(1);

  Move(Directions::E, SHIP_AHEAD, slowSpeed);
  co_await PeekAndShoot();
  co_await Seconds(1);
  co_await PeekAndShoot();
  co_await Seconds(3.5f);
  co_await PeekAndShoot();
  co_await Seconds(1.5f);
  Run(Shoot(0, 1, 1));
  co_await Seconds(3.5f);
  Run(Shoot(0, 1, 1));
  co_await Seconds(3.5f);

  Move(Directions::W, SHIP_OVERHEAD, slowSpeed);
  co_await Seconds(1.5f);
  co_await Beam();
  FlyOff();
}

// Returns once the cockpit is hidden, half a second in, with its shot still a second away. A
// caller that then waits 1 second opens the cockpit again just as that shot leaves.
Routine Noid::PeekAndShoot() {
  Engine::SetShown(cockpit, true);
  co_await Seconds(0.5f);
  Engine::SetShown(cockpit, false);
  Run(Shoot(0, 1, 1));
}

// Lasts 1.25 seconds, the lights staying on while the laser is out. Two at once would hide each
// other's laser, so callers await it.
Routine Noid::Beam() {
  Engine::SetShown(lights, true);
  Audio().Play("NoidPowerUp");
  co_await Seconds(WARNING_SECONDS);
  Engine::SetShown(laser, true);
  co_await Seconds(0.5f);
  Engine::SetShown(lights, false);
  Engine::SetShown(laser, false);
}

}  // namespace Builder
