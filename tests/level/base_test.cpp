/*
 * Checks how level objects judge their distance to the view and the runner, how they wait, and
 * when a kill zone hurts. The first tests put bare blocks at chosen points and ask them directly,
 * while the kill zone tests play a level and count lives. A block needs a level that has been
 * entered before its view and player tests can be true.
 */
#include "level/base.h"

#include "engine/render/camera.h"
#include "level/enemy.h"
#include "support/level_test.h"

namespace {

struct Block final : Builder::Base {
  // Counts the calls, so a test can tell one from two.
  void Ready() override { ++readied; }
  int readied = 0;
};

class BlockTest : public LevelTest {
 protected:
  // Makes a new object at every call, so several blocks can stand side by side in one test.
  static Block& BlockAt(Engine::Vec2 position) {
    Engine::SceneObject& object = Engine::Scenes().Create("Probe");
    object.SetPosition(position);
    return object.Add<Block>();
  }
};

using KillZoneTest = LevelTest;

}  // namespace

TEST_F(BlockTest, ViewTestsAreStrictAndFalseWithoutACamera) {
  // No level has been entered yet, so there is neither a camera nor a player to measure against.
  EXPECT_FALSE(BlockAt({}).NearView());
  EXPECT_FALSE(BlockAt({}).NearPlayer(500));

  Enter("[]", {});
  struct Case {
    Engine::Vec2 viewport;
    bool in, half, above, near;
  };
  for (const Case& test :
       {Case{{0.5f, 0.5f}, true, true, true, true}, Case{{0.1f, 0.5f}, true, false, true, true},
        Case{{1, 0.5f}, false, false, false, true}, Case{{0.5f, 1.25f}, false, false, true, true},
        Case{{2.5f, 0.5f}, false, false, false, false}}) {
    Block& block = BlockAt(Manager().camera->ViewportToWorld(test.viewport));
    EXPECT_EQ(std::tuple(block.InView(), block.HalfInView(), block.AboveView(), block.NearView()),
              std::tuple(test.in, test.half, test.above, test.near))
        << test.viewport.x << ", " << test.viewport.y;
  }
}

TEST_F(BlockTest, NearnessHasAHeightWindowAndLatches) {
  Enter("[]", {});
  // The distance of 500 is included and 501 is not. For the height, 600 above is included, while
  // 601 above and 600 below are not.
  EXPECT_FALSE(BlockAt({501, 0}).NearPlayer(500));
  EXPECT_FALSE(BlockAt({500, 601}).NearPlayer(500));
  EXPECT_FALSE(BlockAt({500, -600}).NearPlayer(500));
  Block& near = BlockAt({500, 600});
  Block& passed = BlockAt({0, 0});
  EXPECT_TRUE(near.NearPlayer(500) && passed.PastPlayer(0));

  // Both blocks have answered true once and must go on doing so, however far away the runner is
  // now.
  Runner().Object().SetX(-5000);
  EXPECT_TRUE(near.NearPlayer(500) && passed.PastPlayer(0));
}

TEST_F(BlockTest, WaitsUntilItIsReady) {
  Block& block = BlockAt({});
  block.ReadyIn(0.5f);
  // The second wait does not replace the first: both run out, at 0.5 s and 1 s, and Ready is
  // called for each.
  block.ReadyIn(1);
  RunSeconds(0.4f);
  EXPECT_TRUE(block.Waiting());
  RunSeconds(0.7f);
  EXPECT_FALSE(block.Waiting());
  EXPECT_EQ(block.readied, 2);
}

TEST_F(KillZoneTest, HurtsOnceInThreeSecondsAndNotWhileDisarmed) {
  Play("[{use: kill-zone, name: Lava, at: [600, 100], width: 9000}]");
  RunTo(600);
  // The hit at 600 takes one life of three. At 2.8 s he is still spared; by 3.2 s the next is
  // gone.
  RunSeconds(2.8f);
  EXPECT_EQ(Runner().lives, 2);
  EXPECT_EQ(Runner().killer, "Lava");
  RunSeconds(0.4f);
  EXPECT_EQ(Runner().lives, 1);

  The<Vantor::KillZone>("Lava").Disable();
  RunSeconds(4);
  EXPECT_FALSE(Runner().killing);
  The<Vantor::KillZone>("Lava").Activate();
  // He is on his last life, so this hit kills him.
  RunFrames(2);
  EXPECT_TRUE(Runner().killing);
}

TEST_F(KillZoneTest, NamesItselfTheKillerWhateverTouchesIt) {
  Play("[{use: kill-zone, name: Pit, at: [3000, 0], width: 200}]");
  RunFrames(2);
  EXPECT_EQ(Runner().killer, "Pit") << "the ground it rests on touches it";
  EXPECT_EQ(Runner().lives, 3);
}

TEST_F(KillZoneTest, LooksThroughTheCameraOfTheSceneItStartedIn) {
  Play();
  Engine::SceneObject& object = Engine::Scenes().Create("Zone");
  object.SetPosition(Manager().camera->ViewportToWorld({0.5f, 0.5f}));
  auto& zone = object.Add<Vantor::KillZone>();
  // The zone takes up the camera as it starts, so it needs this frame before the camera is taken
  // away.
  RunFrames(1);

  const auto camera = std::exchange(Manager().camera, {});
  EXPECT_TRUE(zone.InView());
  EXPECT_FALSE(zone.NearView()) << "which looks through the game's camera of the moment";
  // The manager gets its camera back before the test ends.
  Manager().camera = camera;
}
