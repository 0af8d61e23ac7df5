/*
 * Plays short levels and checks what collecting does to the score, to the medals shown on gold
 * items and to the saved level. The runner reaches items by running to a given x, so the order of
 * positions in a scene is the order of collection. One test ends the level and enters it again, to
 * see what carries over from the first visit.
 */
#include "level/collect_memo.h"

#include "engine/render/sprite_renderer.h"
#include "support/heard.h"
#include "support/level_test.h"

namespace {

class CollectMemoTest : public LevelTest {
 protected:
  // Shown is asked first, so a medal out of view gives "none" without its sprite being looked up.
  std::string Medal(const std::string& format) {
    const std::string path = "Golden " + format + "/Medal";
    return Shown(path) ? The<Engine::SpriteRenderer>(path).sprite->name : "none";
  }
};

constexpr const char* THREE_GOLD = R"(
  - {use: gold, at: [600, 90], format: VHS, seconds: 2.5}
  - {use: gold, at: [1200, 90], format: Cartridge}
  - {use: gold, at: [1800, 90], format: Cassette})";

// Keeps the name and not the object, so the test can still read it whatever becomes of the
// collectable.
struct Pool final : Engine::Component, Vantor::ICollectablePool {
  void ReshowCollectable(Engine::SceneObject& collectable) override { returned = collectable.Name(); }
  std::string returned;
};

}  // namespace

TEST_F(CollectMemoTest, AJumpTakesEveryTokenOfItsArc) {
  Play("[{use: token-arc, at: [900, 0]}]");
  RunTo(895);
  Jump();
  RunTo(1500);
  EXPECT_EQ(Score(), 50);
  EXPECT_FALSE(Exists("Token"));
}

TEST_F(CollectMemoTest, GoldIsNumberedDownwardAsItIsFoundAndCountsOnce) {
  Heard& heard = Heard::Listen();
  Play(THREE_GOLD);
  RunTo(800);
  EXPECT_EQ(Medal("VHS"), "items/medals/3");
  EXPECT_EQ(Medal("Cartridge"), "none");
  RunTo(2100);
  // This one has already been taken by running. A second Collect must leave the score at 3 * 250 =
  // 750 and the last-item sound at one.
  The<Vantor::CollectMemo>("Golden Cassette").Collect();

  EXPECT_EQ(Medal("Cassette"), "items/medals/1");
  EXPECT_EQ(heard.Count("Collect Last Item"), 1);
  EXPECT_EQ(Score(), 750);
  EXPECT_FLOAT_EQ(Object("Golden Cassette").Scale().x, 2.5f);
  EXPECT_FLOAT_EQ(Object("Golden Cartridge").Scale().x, 5 / 1.5f);
}

TEST_F(CollectMemoTest, OwnedGoldScoresButIsNeverCountedAgainWhateverPageTheMenuWasOn) {
  Play(THREE_GOLD);
  RunTo(800);
  Manager().EndLevel(true);

  Manager().currentWorld = "1983";
  SendEvent(Events::GotoScene(1));
  RunFrames(1);
  AwaitSpawn();
  // The medal and its owned mark are there on arrival, before the runner has reached the item.
  EXPECT_EQ(Medal("VHS"), "items/medals/3");
  EXPECT_TRUE(Shown("Golden VHS/Medal/Owned"));
  RunTo(1400);
  EXPECT_FALSE(Exists("Golden VHS"));
  EXPECT_EQ(Medal("Cartridge"), "items/medals/2");
  // The owned VHS pays its 250 again, as does the new Cartridge.
  EXPECT_EQ(Score(), 500);

  Manager().EndLevel(true);
  // VHS comes from the first visit and Cartridge from this one. Counting VHS twice would give 3.
  EXPECT_EQ(Models::Level::Load(1).gold_collected, 2);
}

TEST_F(CollectMemoTest, GoldThatTheDatabaseLacksCountsForNothing) {
  Play("[{use: gold, at: [600, 90], format: VHS, index: 7}]");
  RunTo(800);
  EXPECT_EQ(Score(), 0);
  EXPECT_THAT(messages, testing::Contains("GoldForLevelNumber: Index(7)"));
}

TEST_F(CollectMemoTest, ShotsDestroyTokensAndArePaidBackByPooledOnes) {
  // The type must be registered before Play, because the scene below names it as a component.
  Register<Pool>("Pool");
  Play(R"(
    - {name: Pool, Pool: {}}
    - {use: token, name: Plain, at: [0, 900]}
    - {name: Through, tag: Bullet, at: [0, 900], BoxCollider: {trigger: true}}
    - {use: token, name: Pooled, at: [500, 900], Vantor::CollectMemo: {reuse: true, reusePool: Pool}}
    - {name: Spent, tag: Bullet, at: [500, 900], BoxCollider: {trigger: true}}
    - {use: token, name: Proof, at: [1000, 900]}
    - {tag: Projectile, at: [1000, 900], BoxCollider: {trigger: true}}
    - {tag: PlayerLike, at: [1000, 900], BoxCollider: {trigger: true}})");
  // A bullet goes through a plain token and survives, but is used up by a pooled one, which goes
  // to its pool. The other two tags leave Proof alone.
  EXPECT_FALSE(Exists("Plain"));
  EXPECT_TRUE(Exists("Through"));
  EXPECT_EQ(The<Pool>("Pool").returned, "Pooled");
  EXPECT_FALSE(Exists("Spent"));
  EXPECT_TRUE(Exists("Proof"));
  EXPECT_EQ(Score(), 0);
}
