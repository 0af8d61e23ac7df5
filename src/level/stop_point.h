#pragma once

#include <vector>

#include "controller/event_listener.h"
#include "engine/scene/component.h"

namespace Vantor {
class Player;
}

namespace Builder {

// A trigger area that halts the runner until the next press, and may light a lamp and store a checkpoint.
class StopPoint : public KzCharacterEventListener {
 public:
  static void Describe(Engine::Schema<StopPoint>& schema);

  // The lamp.
  void On() { Light(true); }
  void Off() { Light(false); }

  virtual void Stop();
  void OnPlayerStart() override;

 protected:
  void OnStart() override;
  void OnUpdate() override;

  Engine::Ref<Vantor::Player> player;
  bool stopOnce = true;
  bool checkpoint = false;
  // Lamp and checkpoint only. A respawn here runs on at once.
  bool dontStop = false;
  bool jumpOnly = false;
  bool usedUp = false;

 private:
  void OnTriggerEnter(Engine::Collider& other) override { DoIt(other); }
  void OnTriggerExit(Engine::Collider& other) override { DoIt(other); }
  void DoIt(const Engine::Collider& other);
  void Light(bool lit);
  Engine::Routine DisableIn(float seconds);

  // Seconds until a used-up point arms again, counted down from the scene's value, which is kept; 0 for
  // never.
  float respawnDelay = 0;
  float _respawnDelay = 0;
  std::vector<Engine::Ref<Engine::SceneObject>> disableOnStart;
  Engine::Ref<Engine::SceneObject> off, on;
  Engine::Ref<Engine::SceneObject> showOnRespawn, hideOnRespawn;
  // For the checkpoint. A height of 0 keeps the camera's own.
  float cameraY = 0;
  bool freeY = false;
};

// A trigger area that sets a halted runner going again, once. It hears nothing, and never joins a controller.
class UnstopPoint final : public KzCharacterEventListener {
  void OnStart() override;
  void OnTriggerEnter(Engine::Collider& other) override;

  Engine::Ref<Vantor::Player> player;
};

}  // namespace Builder
