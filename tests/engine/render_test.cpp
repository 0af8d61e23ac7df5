/*
 * Loads small scenes and checks what the camera sees and what ends up in the draw list. Positions
 * are compared through the camera's own conversions, and drawing is judged by the items DrawScreen
 * returns, so no pixels are involved. Several cases set what IsVisible answers against what is
 * actually drawn.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_explosion.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"
#include "support/scene_test.h"

namespace {

using namespace Engine;
using RenderTest = SceneTest;

// Converting to Vec2 drops the depth, so the matcher takes Vec2 and Vec3 alike.
MATCHER_P2(IsNear, x, y, "") { return glm::distance(Vec2(arg), Vec2(x, y)) < 0.05f; }

TEST_F(RenderTest, NoScreenShapeHidesAnyOfTheStandardView) {
  Load("[{name: Camera, at: [100, 0, -10], Camera: {}}]");
  // The view keeps at least 1920 by 1080 and grows along one axis. 1024x768 is narrower than 16:9,
  // so the width stays 1920 and the height becomes 1920 * 768 / 1024 = 1440.
  const std::pair<Vec2, Vec2> screenAndView[] = {
      {{1280, 720}, {1920, 1080}}, {{2400, 1080}, {2400, 1080}}, {{1024, 768}, {1920, 1440}}};
  for (const auto& [screen, view] : screenAndView) {
    Input().screenSize = screen;
    EXPECT_THAT(Camera::Main()->ViewRect().Size(), IsNear(view.x, view.y));
    EXPECT_THAT(Camera::Main()->ViewRect().Centre(), IsNear(100, 0));
  }
}

TEST_F(RenderTest, ViewportPointsAgreeWithThePictureAndMapBack) {
  for (const char* camera : {"{size: 300}", "{orthographic: false, fieldOfView: 50}"}) {
    Load(fmt::format("[{{name: Camera, at: [50, 20, -900], angle: [10, 5, 30], Camera: {}}}]", camera));
    const Vec3 point(210, -130, 150);
    const Vec3 viewport = Camera::Main()->WorldToViewport(point);
    EXPECT_THAT(Camera::Main()->ViewportToWorld(viewport), IsNear(point.x, point.y));

    DrawList list({1280, 720});
    const View view{list, Camera::Main()->ToScreen(list.size)};
    // Viewport y runs upwards and picture y downwards, hence 1 - y.
    EXPECT_THAT(view.Project(point), IsNear(viewport.x * 1280, (1 - viewport.y) * 720));
  }
}

TEST_F(RenderTest, VisibilityFollowsTheCameraItsMaskAndTheSwitchButNotAShake) {
  Load(R"(
    - {name: Camera, Camera: {}}
    - {name: Box, at: [1020, 0], layer: Help, SpriteRenderer: {size: [100, 100]}})");
  auto& box = The<SpriteRenderer>("Box");
  auto& camera = The<Camera>("Camera");
  // The box spans 970 to 1070, just right of the view. The shifted view draws it, yet IsVisible
  // must ignore the shift.
  camera.viewOffset = {200, 0};
  EXPECT_FALSE(box.IsVisible());
  EXPECT_EQ(DrawScreen().items.size(), 1u);

  // Turned by 45 degrees, its half width grows from 50 to about 70.7, so it reaches left to about
  // 949 and into the view.
  box.Object().SetAngle(45);
  EXPECT_TRUE(box.IsVisible());
  box.SetEnabled(false);
  EXPECT_FALSE(box.IsVisible());
  box.SetEnabled(true);
  camera.cullingMask = camera.cullingMask.Without(box.Object().Layer());
  EXPECT_FALSE(box.IsVisible());
  EXPECT_TRUE(DrawScreen().items.empty());
}

TEST_F(RenderTest, ThingsDrawByLayerThenOrderThenDepthThenAge) {
  Load(R"(
    - {Camera: {}}
    - {SpriteRenderer: {size: [9, 9], color: [5, 0, 0, 1], sortingLayer: Foreground, order: -9}}
    - {SpriteRenderer: {size: [9, 9], color: [4, 0, 0, 1], order: 1}}
    - {SpriteRenderer: {size: [9, 9], color: [2, 0, 0, 1]}, children: [{SpriteRenderer: {size: [9, 9], color: [3, 0, 0, 1]}}]}
    - {SpriteRenderer: {size: [9, 9], color: [1, 0, 0, 1]}, at: [0, 0, 5]})");
  // The red value of each sprite is its expected place in the order: the far one first, a parent
  // before its child, then the higher order, and the Foreground layer last despite its order of
  // -9.
  std::vector<float> drawn;
  for (const auto& item : DrawScreen().items) drawn.push_back(std::get<Quad>(item).corners[0].color.r);
  EXPECT_THAT(drawn, testing::ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(RenderTest, AnExplosionsPiecesOutlastTheObjectAndThenGo) {
  Load(R"(
    - {Camera: {}}
    - {name: Crate, SpriteRenderer: {sprite: engine/glow}, MeshExplosion: {lifetime: 0.5}})");
  // A copy of the shared generator: if both still give the same next number, the explosion drew
  // none from it.
  RandomGenerator untouched = Random();
  The<MeshExplosion>("Crate").Explode();
  Object("Crate").Destroy();
  RunSeconds(0.2f);
  EXPECT_GT(DrawScreen().items.size(), 20u);
  RunSeconds(0.4f);
  EXPECT_TRUE(DrawScreen().items.empty());
  EXPECT_EQ(Random().Next(), untouched.Next());
}

}  // namespace
