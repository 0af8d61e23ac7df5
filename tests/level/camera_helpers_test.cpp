/*
 * Loads small scenes written as YAML, lets them run, and compares where cameras and pixel-art
 * screens end up with expected numbers. Tests that depend on the screen set its size before
 * loading, so that the scene starts with it. The last test calls the pixel grid functions directly
 * and runs no frames.
 */
#include "engine/input/input.h"
#include "level/camera/pixel_grid.h"
#include "support/scene_test.h"

using CameraHelpersTest = SceneTest;
using Engine::Vec3;

TEST_F(CameraHelpersTest, EachMoveEndsWhereItShould) {
  Load(R"(
    - {use: dolly-camera, at: [10, 0, 5]}
    - {use: pan-camera, right: 300}
    - {use: zoom-camera}
    - {use: chase-camera, target: Subject}
    - {name: Subject, at: [2000, 500]})");
  RunSeconds(4);
  EXPECT_EQ(Object("Dolly Camera").Position(), Vec3(10, 200, 5));
  EXPECT_NEAR(Object("Pan Camera").Position().x, 302, 2);
  EXPECT_NEAR(The<Engine::Camera>("Zoom Camera").fieldOfView, 30, 0.3);
  EXPECT_NEAR(The<Engine::Camera>("Chase Camera").WorldToViewport(Object("Subject").Position()).x, 0.35,
              0.001);
}

TEST_F(CameraHelpersTest, CorrectionsFollowTheShapeOfTheScreen) {
  struct Case {
    float width, letterbox, fixed;
  };
  // The first and last screens give both cameras the same size. The 960 by 600 one tells them
  // apart, 810 against 540.
  for (const auto& [width, letterbox, fixed] : {Case{800, 720, 720}, {960, 810, 540}, {1067, 540, 540}}) {
    Engine::Input().screenSize = {width, 600};
    Load("[{use: pan-camera}, {use: fixed-camera}, {use: pixel-screen}]");
    RunFrames(1);
    EXPECT_FLOAT_EQ(The<Engine::Camera>("Pan Camera").size, letterbox);
    EXPECT_FLOAT_EQ(The<Engine::Camera>("Fixed Camera").size, fixed);
    EXPECT_NEAR(Object("Pixel Screen").LocalScale().x, 2 / 2.344, 0.001);
  }
}

TEST_F(CameraHelpersTest, PixelArtTakesAWholeNumberOfScreenPixelsAndAtLeastOne) {
  struct Case {
    float height;
    bool uncropped;
    float scale;
  };
  // 600 / 256 is 2.344 screen pixels to each pixel of the art, taken up to 3 here but down to 2 in
  // the test above. At height 200 the ratio is 0.78, and the minimum of one whole pixel gives 1 /
  // 0.78 = 256 / 200.
  for (const auto& [height, uncropped, scale] : {Case{600, false, 3 / 2.344f}, {200, true, 256 / 200.0f}}) {
    Engine::Input().screenSize = {800, height};
    Load(fmt::format("[{{use: pixel-screen, PixelPerfectScale: {{preferUncropped: {}}}}}]", uncropped));
    RunFrames(1);
    EXPECT_NEAR(Object("Pixel Screen").LocalScale().y, scale, 0.001) << height;
  }
}

TEST_F(CameraHelpersTest, SpritesSnapToTheNearestPixelAndBareObjectsStay) {
  Load(R"(
    - {name: Camera, Camera: {}}
    - name: Group
      at: [0.1, 0]
      children: [{name: Sprite, at: [10.3, 4.1], SpriteRenderer: {size: [2, 2]}}])");
  // With 2 pixels to the unit the grid step is 0.5, so a height of 4.1 goes to 4. Group has no
  // sprite renderer and keeps its 0.1.
  PixelGridUtilities::FixChildrenPositionPP(Object("Group"), nullptr, false, 2);
  PixelGridUtilities::MakePositionPP(Object("Group"), Vec3(), 2);
  EXPECT_EQ(Object("Group").Position().x, 0.1f);
  EXPECT_NEAR(Object("Sprite").Position().x, 10.5, 0.001);
  EXPECT_NEAR(Object("Sprite").Position().y, 4, 0.001);
}
