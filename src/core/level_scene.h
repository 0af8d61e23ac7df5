#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Builder {

// Starts the level that its scene holds. It comes last, so the level's record is loaded before anything
// starts, and everything has started before the runner spawns.
class LoadScene final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<LoadScene>& schema);

  // Loads the level again. On level 18, the invaders, that next entry is also a free one.
  void Restart();

 private:
  void OnWake() override;
  void OnStart() override;

  int levelNumber = 1;
};

// The level as a whole: what begins and ends the run, and the line of its ground.
class Level final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Level>& schema);

  void Begin();
  // Takes the player off any ladder and freezes him.
  void End();

 private:
  void OnWake() override;

  std::vector<Engine::Vec2> groundPoints;
};

}  // namespace Builder
