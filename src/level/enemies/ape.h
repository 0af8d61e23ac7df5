#pragma once

#include "engine/scene/component.h"

namespace Vantor {

// A figure that blows up as the player comes, and lets the ape out.
class Kong final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Kong>& schema);

  void SpawnKong();

 private:
  void OnStart() override { kongPosition = Position() + Engine::Vec3(offset, 0); }
  void OnTriggerEnter(Engine::Collider& other) override;

  Engine::Vec2 offset;
  // Handed to the ape, whose death then ends the level.
  Engine::Ref<Engine::SceneObject> levelEndPanel;

  Engine::Vec3 kongPosition;
};

// The ape's rhythm: he stops his patrol to throw, and his animation tells him when he is done.
class KongThrow final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<KongThrow>& schema);

  void DoneThrow();

 private:
  void OnStart() override { timeLeft = frequency; }
  void OnUpdate() override;

  float frequency = 3;
  float timeLeft = 0;
};

// An area that arms the ape's thrower.
class KongTrigger final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<KongTrigger>& schema);

 private:
  void OnTriggerEnter(Engine::Collider& other) override;

  Engine::Ref<Engine::SceneObject> kong;
};

}  // namespace Vantor
