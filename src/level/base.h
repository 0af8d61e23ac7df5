#pragma once

#include <string_view>

#include "level/viewed.h"

namespace Engine {
class Animator;
}

namespace Vantor {
class Player;
}

namespace Builder {

// The base of most building blocks: tests against the view and the player, a delayed start, and a deadly
// touch.
class Base : public Viewed {
 public:
  // Calls Ready() and stops waiting after that much game time.
  void ReadyIn(float seconds) { Run(BecomeReady(seconds)); }
  virtual void Ready() {}
  bool Waiting() const { return waiting; }
  bool NotWaiting() const { return !waiting; }
  void SetWaiting() { waiting = true; }
  void SetNotWaiting() { waiting = false; }

  // Kills the player without mercy, if the collider is his.
  void TryKill(const Engine::Collider& other);
  static bool HasAnimationParam(const Engine::Animator& animator, std::string_view name);

  // Positive while the object is to the right of the player, or above him. Infinite when there is no player.
  float PlayerDistance() const;
  float PlayerYDistance() const;
  float PlayerAhead() const { return PlayerDistance(); }
  float PlayerBehind() const { return -PlayerDistance(); }
  // Once true, these two stay true. An object that the player has passed is near as well. The height window
  // always applies, whatever verticallyClose says.
  bool NearPlayer(float xDistance, bool verticallyClose = false);
  bool PastPlayer(float xDistance);

 protected:
  void OnStart() override;

  Engine::Ref<Vantor::Player> play;
  bool waiting = true;
  bool nearPlayer = false, pastPlayer = false;

 private:
  Engine::Routine BecomeReady(float seconds);
};

}  // namespace Builder
