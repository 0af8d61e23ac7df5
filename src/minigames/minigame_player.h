#pragma once

#include "player/simple_player.h"

namespace Vantor {

// Goes to and fro between two bounds by itself, and turns round on demand. It sets off to the right.
struct Shuttle {
  void Reverse() { acceleration = acceleration > 0 ? -1 : 1; }
  // Whether it may go on from x the way it is heading this frame.
  bool Free(float x) const { return direction < 0 ? x > leftBound : direction > 0 && x < rightBound; }
  // One frame from where it stands: it goes on to newPosition, or at a bound it stays and turns. Says whether
  // it moved.
  bool Step(Engine::Vec2 position);

  float speed = 250;
  float leftBound = 0, rightBound = 0;
  int acceleration = 0;  // The way it heads from the next frame on.
  int direction = 0;     // The way it heads this frame.
  Engine::Vec2 newPosition;
};

// What the four arcade players share.
class MinigamePlayer : public SimplePlayer {
 public:
  static void Describe(Engine::Schema<MinigamePlayer>& schema);

  // The two buttons.
  virtual void LeftRight() = 0;
  virtual void Shoot() = 0;

  void Freeze() final {}
  void Unfreeze() final {}

 protected:
  void OnStart() override;
  void OnTriggerEnter(Engine::Collider& other) override;
};

// A player whose bounds and speed are its shuttle's.
class ShuttlingPlayer : public MinigamePlayer, public Shuttle {
 public:
  static void Describe(Engine::Schema<ShuttlingPlayer>& schema);

  void LeftRight() override { Reverse(); }

 protected:
  void OnUpdate() override;
};

// Grants that year's game once more for free, and plays it again.
void PlayAgain(const std::string& year);

}  // namespace Vantor
