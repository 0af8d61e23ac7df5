#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Discography {

// The parts of one player level's badge, which come on in steps when the level is new.
class PlayerLevelReveal final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<PlayerLevelReveal>& schema);

  void Reveal(bool newLevel);

 private:
  Engine::Routine RevealOverTime();

  Engine::Ref<Engine::SceneObject> level, glow, title;
};

// Shows the badge of the player's level.
class PlayerLevel final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<PlayerLevel>& schema);

  void Show(bool reveal);
  int LevelIndex() const { return currentLevel - 1; }

 private:
  void OnWake() override;
  void OnStart() override;

  std::vector<Engine::Ref<PlayerLevelReveal>> levels;
  int currentLevel = 1;
};

}  // namespace Discography
