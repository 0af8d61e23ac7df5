#pragma once

#include "engine/scene/component.h"
#include "level/interfaces.h"
#include "models/culture_item.h"

namespace Vantor {

// Sinks at an even speed once it is triggered and its delay is over.
class Drop : public Engine::Component, public ITriggerable {
 public:
  static void Describe(Engine::Schema<Drop>& schema);

  void Trigger() override { triggered = true; }

  float speed = 600;
  float delay = 0;  // Counts down.
  bool triggered = true;

 protected:
  void OnStart() override { newPosition = Position2D(); }
  // One frame of it; true once it rests on the floor. It falls from where it was last put, whatever has moved
  // it since, such as a shake.
  bool SinkTo(float floor);
  void PlaceAt(float height) {
    newPosition = {Position().x, height};
    Object().SetPosition(newPosition);
  }

  Engine::Vec2 newPosition;
};

// Drops from where it stands to `endY`.
class DropFrom final : public Drop {
 public:
  static void Describe(Engine::Schema<DropFrom>& schema) {
    schema.Inherit<Drop>().Field("endY", &DropFrom::endY);
  }

 private:
  void OnUpdate() override { SinkTo(endY); }

  float endY = 0;
};

// Drops from `startY` to where the scene puts it; or, with a `startY` of 0, from there to `y`.
class DropTo final : public Drop {
 public:
  static void Describe(Engine::Schema<DropTo>& schema);

  // Drops it again. A speed of 0 keeps the old one.
  void ReTrigger(float newSpeed);
  void Reset() { PlaceAt(y); }

  float startY = 0, y = 0;
  // What catching it is worth, where that is the game.
  Models::CultureItem::Formats format = Models::CultureItem::Formats::Other;

 private:
  void OnStart() override;
  void OnUpdate() override;

  bool shake = false;
  Engine::Ref<Engine::SceneObject> disableAfterFall;

  bool shook = false, disabled = false;
};

}  // namespace Vantor
