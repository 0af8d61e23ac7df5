/*
 * Checks that each listed backdrop covers the whole screen, for two screen shapes and three camera
 * positions. Each view is painted twice, over black and over white, and a pixel that grows
 * brighter with the background counts as a gap.
 */
#include <fmt/core.h>

#include "backend/paint/painter.h"
#include "engine/input/input.h"
#include "engine/render/picture.h"
#include "support/scene_test.h"

namespace {

class BackdropTest : public SceneTest, public testing::WithParamInterface<const char*> {
 protected:
  // Counts the pixels through which the camera's own background shows, by painting over black and over white.
  int Gaps(Backend::Painter& painter) {
    Engine::DrawList list = Engine::DrawScreen();
    std::vector<uint32_t> dark(list.size.x * list.size.y), light(dark.size());
    list.background = Engine::BLACK;
    painter.Paint(list, {dark.data(), list.size.x, list.size.y, list.size.x});
    list.background = Engine::WHITE;
    painter.Paint(list, {light.data(), list.size.x, list.size.y, list.size.x});

    constexpr uint32_t BLUE = 0xff, ROUNDING = 8;
    int gaps = 0;
    // A bare pixel goes from 0 to 255 in blue, while a covered one stays as it is; a difference of
    // up to 8 passes as rounding.
    for (size_t i = 0; i < dark.size(); ++i) gaps += (light[i] & BLUE) > (dark[i] & BLUE) + ROUNDING;
    return gaps;
  }
};

TEST_P(BackdropTest, FillsEveryScreenWhereverTheCameraGoes) {
  // Doubled braces stand for single ones, so "beach" gives [{name: Camera, Camera: {}}, {use:
  // backdrop-beach}].
  Load(fmt::format("[{{name: Camera, Camera: {{}}}}, {{use: backdrop-{}}}]", GetParam()));
  Backend::Painter painter;
  // A narrow and a wide shape: 4:3 and 20:9.
  for (const Engine::Vec2& screen : {Engine::Vec2(320, 240), {400, 180}}) {
    Engine::Input().screenSize = screen;
    for (const Engine::Vec2& camera : {Engine::Vec2(0, 270), {-7300, -2000}, {31000, 5000}}) {
      Object("Camera").SetPosition(camera);
      EXPECT_EQ(Gaps(painter), 0) << screen.x << " by " << screen.y << ", camera at height " << camera.y;
    }
  }
}

// A backdrop is tested only if it is named here, without its prefix.
INSTANTIATE_TEST_SUITE_P(Places, BackdropTest,
                         testing::Values("beach", "boulevard", "downtown", "rooftops", "subway", "arcade",
                                         "computer", "mall", "station", "video-store", "time-grid"));

}  // namespace
