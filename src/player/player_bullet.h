#pragma once

#include "level/base.h"

namespace Engine {
class Animator;
class SpriteRenderer;
}  // namespace Engine

namespace Builder {

// The runner's one shot: he picks it up by touching it and throws it from a slide. It flies along the
// diagonals, bouncing off the ground.
class PlayerBullet final : public Base {
 public:
  enum class Directions { NotSet, N, NW, W, SW, S, SE, E, NE, LR, UD };

  static void Describe(Engine::Schema<PlayerBullet>& schema);

  // Throws it from where it is.
  void Ready(Directions way);
  void Ready() override { Ready(direction); }
  void Show();
  void Hide();

  // Where the shot's centre is from the other's.
  bool Above(const Engine::Collider& other) const;
  bool Below(const Engine::Collider& other) const { return !Above(other); }
  bool Ahead(const Engine::Collider& other) const;
  bool Behind(const Engine::Collider& other) const { return !Ahead(other); }

 private:
  static constexpr float FLIGHT_TIME = 3;

  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(Engine::Collider& other) override;
  void PickUp();
  void Bounce(const Engine::Collider& ground);
  void SetShown(bool shown);

  Engine::SoundName soundFx{"Laser"};
  float speed = 1200;  // Along each axis.
  Engine::Vec2 offset;

  Directions direction = Directions::NE;
  float initialRotation = 45;  // Degrees.
  float ttl = FLIGHT_TIME;
  Engine::Vec2 newPosition;
  Engine::Ref<Engine::SceneObject> player;
  Engine::Ref<Engine::SpriteRenderer> r;
  bool showing = false;
  Engine::Ref<Engine::Collider> collider;
  Engine::Ref<Engine::Animator> anim;
};

}  // namespace Builder
