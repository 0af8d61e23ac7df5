#pragma once

#include "engine/scene/component.h"
#include "level/interfaces.h"

namespace Engine {
class Animator;
}

namespace Builder {

// The villain in his car, helicopter or spaceship. A NoidTrigger picks one of his scripts, whose routines run
// side by side; each move replaces the one before. Positions are the vehicle's, within its parent. He hurts
// nobody himself: what he shows and fires does.
class Noid final : public Engine::Component, public Vantor::ITriggerable {
 public:
  enum class Behaviours {
    CruiseIn,
    CruiseOut,
    Attack1,
    SlamBreaks,
    CruiseInChill,
    Laugh,
    HoverIn,
    HoverBackIn,
    SpaceshipIn,
    SpaceshipOut,
    SpaceshipBackIn,
  };
  enum class Directions { N, S, E, W, SW, NW, SE, NE };

  static void Describe(Engine::Schema<Noid>& schema);

  // Makes him the game manager's villain, even while he is hidden.
  void Register();
  void Trigger() override;
  void ResetVehicle();
  // Straightens him up and forgets the move.
  void Clear();
  // Where the current move ends.
  Engine::Vec2 VehicleStop() const { return vehicleStop; }

  Behaviours behaviour = Behaviours::CruiseIn;

 private:
  using ObjectRef = Engine::Ref<Engine::SceneObject>;
  using Routine = Engine::Routine;

  void OnEnable() override;
  void OnUpdate() override;

  // Covers the way to `target`, an x or a y, in 1 / `rate` seconds.
  void Move(Directions way, float target, float rate);
  void FreshMove(Directions way, float target, float rate);
  // Whether the vehicle is heading that way.
  bool N() const { return direction == Directions::N; }
  bool S() const { return direction == Directions::S; }
  bool E() const { return direction == Directions::E; }
  bool W() const { return direction == Directions::W; }
  bool SW() const { return direction == Directions::SW; }
  bool NW() const { return direction == Directions::NW; }
  bool SE() const { return direction == Directions::SE; }
  bool NE() const { return direction == Directions::NE; }
  // Where the vehicle goes: the position it integrates, written to the vehicle. The moves' stop tests read
  // the vehicle itself.
  void Place(Engine::Vec2 position);
  void Step(Engine::Vec2 step);
  void Animate(std::string_view trigger);
  void Arm(bool armed);
  void SetBobbing(bool bobbing);

  // The scripts (noid_scripts.cpp). `delay` is the seconds until the first step.
  Routine CruiseIn(float delay);
  Routine CruiseOut(float delay);
  Routine BackIn(float delay);
  Routine LaserIn(float delay);
  Routine ShootLong(float delay) { return LaserIn(delay); }  // The helicopter's laser.
  Routine FireIn(float delay);
  Routine SlamBreaks();
  Routine LaughIn(float delay);
  Routine HoverDown(float delay);
  Routine HoverAway(float delay);
  Routine HoverIn(float delay);
  Routine Chopper1(float delay);
  Routine Chopper2(float delay);
  Routine Chopper3(float delay);
  Routine FlyBy(float delay);
  Routine Shoot(float delay, int count, float shotDelay);
  Routine SpaceshipIn(float delay);
  Routine SpaceshipOut(float delay);
  void FlyOff();
  Routine SpaceshipBackIn(float delay);
  Routine PeekAndShoot();
  Routine Beam();

  ObjectRef vehicle, laser, fire, smoke, lights, cockpit, pinkClue, blueClue;
  ObjectRef bullet;  // The last projectile fired.
  Engine::Template projectile;
  Engine::Vec2 projectileOffset;
  Engine::Vec2 startPosition{-1460, 69.5f}, stopPosition{1460, 69.5f};
  Engine::Vec2 backInPosition{760, 69.5f}, fullInPosition{200, 69.5f};
  float reallySlowSpeed = 0.2f, slowSpeed = 0.3f, fastSpeed = 0.5f, reallyFastSpeed = 1.5f;

  Engine::Ref<Engine::Animator> noidAnim;
  Directions direction = Directions::E;
  Engine::Vec2 vehicleStop, distance;
  float speed = 0;
  Engine::Vec3 vehiclePosition;
  bool vehicleMoving = false;
};

}  // namespace Builder
