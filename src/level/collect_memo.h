#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "models/culture_item.h"

namespace Engine {
class Animator;
}

namespace Builder {
class HideIn;
}

namespace Vantor {

// Takes pooled collectables back when they have been collected or shot.
class ICollectablePool {
 public:
  // The object is already inactive.
  virtual void ReshowCollectable(Engine::SceneObject& collectable) = 0;

 protected:
  ~ICollectablePool() = default;
};

// A token, or one of the level's numbered gold items.
class CollectMemo final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<CollectMemo>& schema);

  void Collect();
  bool IsGold() const { return gold; }

  Models::CultureItem::Formats format = Models::CultureItem::Formats::All;
  // Counted, or gold that was owned before this run. A pool clears it.
  bool collected = false;
  bool reuse = false;
  Engine::Ref<ICollectablePool> reusePool;

 private:
  void OnStart() override;
  void OnTriggerEnter(Engine::Collider& other) override;

  void CollectGold();
  void SetGoldItem();
  void SetNumberImmediate();
  Engine::Routine ResizeInTime();
  void Pop();
  void Remove();

  bool gold = false;
  // Which of the level's gold items of this format it is.
  int index = 1;
  bool shootDown = false;
  Engine::Ref<Engine::SceneObject> displayAfterCollected;
  // The effect that a pick-up leaves behind.
  Engine::Template pop;

  std::optional<Models::CultureItem> item;
  bool numberSet = false;
  Engine::Ref<Builder::HideIn> hideIn;
  Engine::Ref<Engine::Animator> anim;
  // Found in this run, rather than owned before it.
  bool justCollected = false;
};

}  // namespace Vantor

namespace Builder {

// Hides its object some seconds after it starts.
class HideIn final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<HideIn>& schema) {
    schema.Field("t", &HideIn::t).Field("stop", &HideIn::stop);
  }

  bool stop = false;

 private:
  void OnStart() override { Run(HideSoon()); }
  Engine::Routine HideSoon();

  float t = 0;
};

}  // namespace Builder

namespace Discography {

// A trigger area that scores each time the player enters it.
class ScorePoint final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ScorePoint>& schema) { schema.Field("score", &ScorePoint::score); }

 private:
  void OnTriggerEnter(Engine::Collider& other) override;

  int score = 100;
};

}  // namespace Discography
