/*
 * Checks where a parallax layer's star is drawn as the camera, the time or a followed object
 * moves. Each test loads a backdrop with its own fields, changes something and measures the first
 * drawn item from the screen's centre.
 */
#include "engine/effects/parallax.h"

#include "engine/input/input.h"
#include "engine/render/picture.h"
#include "support/scene_test.h"

namespace Engine {
namespace {

class ParallaxTest : public SceneTest {
 protected:
  void LoadBackdrop(const std::string& fields) {
    Input().screenSize = {1920, 1080};
    Load(R"(
      - {name: Camera, at: [0, 270], Camera: {}}
      - {name: Runner}
      - {name: Wreck, at: [5000, 0]}
      - name: Backdrop
        ParallaxBackground: {)" +
         fields + "}");
  }

  // From the screen's centre, y up.
  static void ExpectStarAt(Vec2 expected) {
    // Corners 0 and 2 lie opposite each other, so their mean is the centre. Screen y runs down,
    // hence the reversed subtraction.
    const Quad quad = std::get<Quad>(DrawScreen().items.at(0));
    const Vec2 centre = (quad.corners[0].position + quad.corners[2].position) / 2.0f;
    EXPECT_NEAR(centre.x - 960, expected.x, 0.1f);
    EXPECT_NEAR(540 - centre.y, expected.y, 0.1f);
  }
};

TEST_F(ParallaxTest, ALayerSlidesDriftsAndRepeatsEitherWay) {
  LoadBackdrop(R"(highest: 1000, layers: [
    {follow: [0.75, 0.9], drift: 30, period: 2400, details: [{sprite: backdrops/beach/star, at: [0, 270]}]}])");
  // The star lags by what the layer does not follow: 400 * 0.25 = 100 to the left, 500 * 0.1 = 50
  // down. At 10000 the lag is 2500, and one period of 2400 brings it back to 100. Of the climb to
  // 9000 only 1000 counts.
  const std::pair<Vec2, Vec2> cases[] = {{{400, 270}, {-100, 0}},
                                         {{-400, 770}, {100, -50}},
                                         {{10000, 270}, {-100, 0}},
                                         {{-10000, 270}, {100, 0}},
                                         {{0, 9000}, {0, -100}}};
  for (const auto& [camera, star] : cases) {
    Object("Camera").SetPosition(camera);
    ExpectStarAt(star);
  }
  // Two seconds of drift at 30 add 60 to the x of the last case.
  RunSeconds(2);
  ExpectStarAt({60, -100});
}

TEST_F(ParallaxTest, ChangingTheFollowedObjectDoesNotJoltTheScenery) {
  LoadBackdrop(R"(followedShare: 1, layers: [
    {follow: [0.5, 1], details: [{sprite: backdrops/beach/star, at: [0, 270]}]}])");
  auto& backdrop = The<ParallaxBackground>("Backdrop");
  backdrop.SetFollowed(Object("Runner"));
  Object("Runner").Move({200, 0});
  RunFrames(1);
  ExpectStarAt({-100, 0});

  // Only movement after the change counts: the Wreck's 20 shifts the star by 10, and neither its
  // place at 5000 nor the Runner's further 200 shows.
  backdrop.SetFollowed(Object("Wreck"));
  Object("Runner").Move({200, 0});
  Object("Wreck").Move({20, 0});
  RunFrames(1);
  ExpectStarAt({-110, 0});
}

}  // namespace
}  // namespace Engine
