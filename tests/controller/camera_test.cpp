/*
 * Films the sample hero with a KzCamera and checks its margin, lead, bounds and parallax by exact
 * positions. Each test builds its scene through Film, moves the hero by stick or Teleport, and
 * plays frames for the camera to follow.
 */
#include "character_test.h"
#include "controller/follow_camera.h"

namespace {

class FollowCamera : public CharacterTest {
 protected:
  // The fields are added to a camera with wide bounds, so only what a test names limits its
  // movement.
  KzCamera& Film(const std::string& fields) {
    Start(fmt::format(R"({}- {{name: Hills, at: [50, 0]}}
- {{name: Camera, at: [0, 0, -10], KzCamera: {{player: Player, m_minPos: [-999, -999], m_maxPos: [999, 999], {}}}}})",
                      FLOOR, fields));
    return The<KzCamera>("Camera");
  }
};

TEST_F(FollowCamera, FollowsBeyondItsMarginAtTheCurvesSpeedAndDragsItsLayers) {
  const KzCamera& camera =
      Film("speedMultiplier: 2, m_parallaxScrollings: [{m_Target: Hills, m_Ratio: 0.5}]");
  Teleport({0.8f, 0});
  Play(5);
  EXPECT_EQ(camera.Position().x, 0);
  Teleport({10, 0});
  Play(1);
  // One frame at 37.7 units a second, doubled by speedMultiplier: about 1.26.
  EXPECT_NEAR(camera.Position().x, 2 * 37.7 / 60, 0.01);
  Play(60);
  // He stands at 10 and the camera stops 1 short of him, at its margin. Hills moves by half of
  // those 9 units, from 50 to 54.5.
  EXPECT_EQ(camera.Position(), Engine::Vec3(9, 0, -10));
  EXPECT_EQ(Object("Hills").Position().x, 54.5);
}

TEST_F(FollowCamera, KeepsItsLeadWhenHeStops) {
  const KzCamera& camera = Film("m_marginX: 0, m_faceLead: 100, m_faceLeadPower: 400, m_speed: [[0, 5000]]");
  stick.x = -1;
  Play(30);
  stick.x = 0;
  Play(30);
  EXPECT_NEAR(camera.Position().x, X() - 100, 0.01);
}

TEST_F(FollowCamera, BoundsCloseAtOnceAndOpenSlowly) {
  KzCamera& camera = Film("m_clampEnabled: true, m_speed: [[0, 5000]]");
  Teleport({900, 0});
  camera.m_maxPos.x = -100;
  Play(1);
  EXPECT_EQ(camera.Position().x, -100);
  RunSeconds(12);
  camera.m_maxPos.x = 999;
  Play(60);
  // The hero is at 900 and the speed would allow 5000 a second, yet the bound has opened by only
  // 100 in this one second.
  EXPECT_NEAR(camera.Position().x, 0, 0.01);
}

TEST_F(FollowCamera, WithoutFreeYOnlyARampChangesItsHeight) {
  KzCamera& camera = Film("freeY: false");
  camera.MoveCameraUpDown(1500);
  Play(30);
  EXPECT_EQ(camera.Position().y, 1500);
  // The ramp takes the upper bound along, past the 999 that Film set.
  EXPECT_EQ(camera.m_maxPos.y, 1500);
}

}  // namespace
