#pragma once

#include "level/base.h"

namespace Builder {

// A surface that bobs, and that springs the player away when he touches its trigger.
class Bounce final : public Base {
 public:
  static void Describe(Engine::Schema<Bounce>& schema);

  void Stop() { stopped = true; }
  void Unstop(Engine::Vec2 position);
  // Makes the present height the one to bob about.
  void Reset() { originalY = Position().y; }

  bool stopped = false;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(Engine::Collider& other) override;

  bool triggered = true;  // It keeps still until it is first touched.
  bool onScreen = false;  // It bobs whenever it is in view, stopped or not.
  bool bounceySurface = true;
  float speed = 10, distance = 6;
  Engine::SoundName sound = "Jump";
  bool down = false;
  float flingDistance = 0;
  int score = 15;

  bool _triggered = false;
  float originalY = 0;
};

}  // namespace Builder
