#pragma once

#include "controller/hitable.h"

namespace Builder {

class Bounce;

// What the travelling platforms share: they can wait until someone stands on them, and stop bobbing when
// touched.
class PassengerPlatform : public KzHitable {
 public:
  static void Describe(Engine::Schema<PassengerPlatform>& schema);

  bool OnCharacterTouch(KzCharacterController&, RayType rayType, const Engine::RayHit&, float penetration,
                        KzMaterial*) override;
  // Within a quarter of a screen of the view.
  bool InView();

 protected:
  PassengerPlatform(float speed, float pause) : speed(speed), pause(pause) {}

  bool AwaitingPassenger() const { return waitForPassenger && !m_hasTouched; }

  // As the speed given to Setup(), it leaves the speed as it is.
  static constexpr float SAME_SPEED = -1;

  float speed, pause;
  bool waitForPassenger = false;
  // Found as it starts, where a touch stops the bobbing.
  Engine::Ref<Bounce> bounce;

 private:
  Engine::Vec2 viewPos;
  bool m_hasTouched = false;
};

}  // namespace Builder
