#pragma once

#include "engine/scene/component.h"

class KzLadder;

namespace Vantor {
class Player;
}

namespace Builder {

// The base of trigger areas that heed the player alone.
class PlayerZone : public Engine::Component {
 protected:
  // Absent in a minigame.
  static Engine::Ref<Vantor::Player> Runner();
  // Lets go of him if he is on it, and leaves him falling, so that he runs again when he lands.
  static void DropFrom(KzLadder& ladder);

 private:
  virtual void OnPlayerEnter() = 0;
  virtual void OnPlayerExit() {}

  void OnTriggerEnter(Engine::Collider& other) final;
  void OnTriggerExit(Engine::Collider& other) final;
};

// Skips an object that is absent or has no collider.
void SetColliding(Engine::Ref<Engine::SceneObject> object, bool colliding);

}  // namespace Builder
