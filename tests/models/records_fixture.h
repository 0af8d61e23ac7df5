/*
 * Lets record tests play levels without a scene. Runner implements the Host interface and holds a
 * run's finds in memory until Finish hands their counts to Level::Complete. A run goes from Enter
 * through the Take calls to Finish or a failure; the fixture's constructor makes the first Enter.
 */
#pragma once

#include "engine/storage/database.h"
#include "models/achievement.h"
#include "models/host.h"
#include "models/level.h"
#include "models/player.h"
#include "support/scene_test.h"

namespace Models {

using Formats = CultureItem::Formats;

// Stands in for the game manager: it keeps a run's items and plays levels without a scene.
struct Runner final : Host {
  Player& CurrentPlayer() override { return player; }
  std::vector<CultureItem>& ItemsCollected() override { return items; }
  const std::vector<CultureItem>& GoldItemsCollected() override { return gold; }
  void UpdateCounts() override {}
  void CountItem(Formats) override {}
  bool MagneticMinigame() override { return true; }
  std::optional<Magnets> PlayerMagnets() override { return magnets; }
  bool HasSkip() override { return true; }
  bool StartsFromCheckpointOf(int) override { return false; }
  float RunTime() override { return time; }
  glm::vec3 RunnerPosition() override { return {}; }

  Formats GetLoot(Formats format) override {
    const std::optional<CultureItem> item = CultureItem::GetRandom(level.year, format);
    if (!item) return Formats::MaxedOut;
    return items.emplace_back(*item).Format();
  }

  bool GetSpecificLoot(Formats format, int index, int goldNumber) override {
    gold.push_back(CultureItem::GetByLevelFormatAndIndex(level.number, format, index));
    // Set before the copy below, so that both lists carry the number.
    gold.back().gold_number = goldNumber;
    items.push_back(gold.back());
    return true;
  }

  // Clears the last run's finds, which Finish would otherwise count again, and reloads the player
  // to show what that run saved. magnets and time are not reset and carry over.
  void Enter(int number) {
    Bind(*this);
    items.clear();
    gold.clear();
    player = Player::Load();
    level = Level::Load(number);
    level.Begin();
  }

  // Passes the count before lowering it: with 3 left the piece gets number 3, and the field
  // already reads 2 inside AddCollectorsItem.
  void TakeGold(Formats format) { level.AddCollectorsItem(format, 1, level.gold_remaining--); }
  void TakeAllGold() {
    for (const Formats format : {Formats::Cassette, Formats::VHS, Formats::Cartridge}) TakeGold(format);
  }
  void TakeTokens(int count, Formats format = Formats::Cassette) {
    while (count-- > 0) level.AddToken(format);
  }
  bool Finish() { return level.Complete(RunCounts::Of(items)); }

  Player player;
  Level level;
  std::vector<CultureItem> items, gold;
  // Has to hold a value when a test switches on a single magnet through it.
  std::optional<Magnets> magnets = Magnets();
  float time = 40;
};

// A new player's database, and a runner at the start of level 1.
class RecordsTest : public SceneTest {
 protected:
  RecordsTest() { run.Enter(1); }

  static int Number(const std::string& query) { return Base::DB().Scalar<int>({query}); }

  Runner run;
};

}  // namespace Models
