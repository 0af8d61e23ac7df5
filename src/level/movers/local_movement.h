#pragma once

#include "level/base.h"

namespace Engine {
class SpriteRenderer;
}

namespace Builder {

// Shuttles between two x bounds within its parent, pausing at each.
class LocalMovement : public Base {
 public:
  static void Describe(Engine::Schema<LocalMovement>& schema);

  // Sets it going from where it stands; one that is already active only with `ignoreActive`.
  void Setup(bool ignoreActive);

  float max = 0, min = 0;
  float timing = 0;  // The pause at each end, and the count-down of the pause under way.
  float speed = 0;
  bool active = true;
  float initialPause = 0;
  bool randomize = false;  // Each run turns back at some point short of the bound.
  float direction = 1;
  bool stopAtEnd = false;
  bool flipX = false, flipY = false;  // Mirror the sprite on the way left.
  bool hideOnPause = false;

 protected:
  void OnStart() override;
  void OnUpdate() override;

  Engine::Vec3 newPosition;
  Engine::Ref<Engine::SpriteRenderer> r;
  Engine::Ref<Engine::Collider> col;

 private:
  void Show(bool shown);
  void Turn(float newDirection);

  float _timing = 0;
  float realMax = 0, realMin = 0;
};

}  // namespace Builder
