#pragma once

#include "engine/scene/component.h"
#include "models/rewards.h"

namespace Engine {
class Animator;
class Renderer;
class RigidBody;
}  // namespace Engine

namespace Vantor {

class Player;

enum class Directions { Left, Right };

// A pickup that gives the runner a power-up. It stands still, or rolls along the ground and drops off ledges.
class PowerUp final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<PowerUp>& schema);

  void SetRewardDirectionAndSpeed(Rewards newReward, Directions direction, float newSpeed);
  int Direction() const { return Left() ? -1 : 1; }
  bool Left() const { return dir == Directions::Left; }
  void Begin();
  void End();

  Rewards reward = Rewards::None;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnTriggerEnter(Engine::Collider& other) override;
  void ShowReward();

  float speed = 200;  // Signed: below 0 it rolls left.
  Directions dir = Directions::Left;
  float groundRadius = 20;
  bool isStatic = false;
  bool taken = false;
  Engine::Ref<Engine::RigidBody> _rigidbody;
  Engine::Ref<Player> player;
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::Renderer> renderer;
};

}  // namespace Vantor
