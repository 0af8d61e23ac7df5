#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "models/level.h"

namespace Engine {
class Text;
}

namespace Vantor {

// The level-complete panel: the run's totals, and the operations of the buttons that lead on from it.
class LevelCompleter final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<LevelCompleter>& schema);

  // Finds the labels, by name, anywhere below the panel. It may leave any of them out.
  void Begin();
  // `level` still holds the bests from before the run. A run that was not saved sets no record.
  void UpdateTotals(const Models::Level& level, bool saved);
  // Writes the score and the item count alone.
  void UpdateTotalsNow();

  void NextLevel();
  void GotoDiscography();
  // The year's closing cut-scene the first time, and after that like ShowInventory.
  template <int SHORT_YEAR>
  void ShowWorldEnd();
  // To the menu's shelves, or once to the ending of a year that has just become solid gold.
  void ShowInventory();
  void NextFromMiniGame(int year);
  Engine::Routine ShowAndHide();

 private:
  bool IsBestTime(const Models::Level& level) const;
  // A year that is all gold is also marked so in the save. True until its winning ending has been seen.
  static bool CompletedYear(const std::string& year);
  void ShowEndOfWorld(int shortYear);
  void KickstartMainMenu();
  Engine::Routine ShowInventoryShortly();
  void HideParent();

  Engine::Ref<Engine::SceneObject> revealThis, achievements, fastestTime, highestScore;
  std::vector<Engine::Ref<Engine::SceneObject>> objectsToHide;
  Engine::Ref<Engine::Text> levelName, levelNameToo, score, items, gold;
  // The level completed, and the items its run took.
  Models::Level currentLevel;
  int itemCount = 0;
};

}  // namespace Vantor
