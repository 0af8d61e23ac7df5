#pragma once

#include <vector>

#include "engine/content/assets.h"
#include "level/viewed.h"

namespace Builder {

// What the two components that show their children in turn have in common.
class ChildCycler : public Viewed {
 public:
  static void Describe(Engine::Schema<ChildCycler>& schema);

  bool stopped = false;

 protected:
  void OnStart() override;

  // Counts down, and tells whether the next step is due.
  bool Due();
  bool AtStartOfPass() const { return index <= 0; }
  // Shows the next child, or nothing for a blank step, and tells whether it showed one.
  bool Step(bool keepEarlier, float seconds);
  // True from when the object, having been in view, is no longer.
  bool LeftView(bool inView);
  void Finish();

  std::vector<Engine::Ref<Engine::SceneObject>> children;
  int index = 0;  // The next child to show; -1 once a blank step has been taken.
  // Counts down to the next step, from 0 at the start; `_length` keeps the scene's value.
  float length = 1, _length = 0;
  bool afterView = false;

 private:
  static constexpr int AFTER_BLANK = -1;

  void HideAll() const;

  // Cleared for the pass that a blank step opens, and set again from `_blankCycle` at its first child.
  bool blankCycle = false, _blankCycle = false;
  bool wasInView = false;
};

}  // namespace Builder

namespace Vantor {

// Shows its children one after another, or with `combine` one more at each step.
class CycleChildren final : public Builder::ChildCycler {
 public:
  static void Describe(Engine::Schema<CycleChildren>& schema);

  void DoIt();

 private:
  void OnStart() override;
  void OnUpdate() override;
  bool PlayerHasPassed() const;
  void CycleOutOfSight();

  bool combine = false, oneCycle = false, alwaysPlay = false;
  float afterDistance = 0;
  // Counts down between two looks at the view; `_pause` keeps the scene's value.
  float pause = 0, _pause = 0;
  bool paused = true;
  float randomMin = 0, randomMax = 0;
  Engine::SoundName soundFx;
  bool soundOnce = true, ranOnce = false;
};

}  // namespace Vantor
