/*
 * Runs the runner through levels made of zones, doors, blocks and throwers, and checks where he
 * ends up, how high he flies and what the camera shows. Most tests place each thing at a known X,
 * use RunTo to get him past it and compare positions with a tolerance, as he meets a zone a little
 * before its own X. Some play the same course twice, because what the first try leaves in the
 * preferences changes the second.
 */
#include <fmt/format.h>

#include "controller/follow_camera.h"
#include "engine/storage/preferences.h"
#include "support/heard.h"
#include "support/level_test.h"

class ZonesTest : public LevelTest {
 protected:
  // Runs through one flight, and gives its greatest height.
  float Flight() {
    // Waits for the take-off first; otherwise the wait below would end at once, while he is still
    // on the ground.
    EXPECT_TRUE(RunUntil([] { return Runner().InAir(); }, 3));
    float peak = 0;
    RunUntil([&] {
      peak = std::max(peak, Y());
      // Standing on something raised does not end the flight, so a landing on a drum and the throw
      // that follows count as one.
      return Runner().OnGround() && Y() < 1;
    });
    return peak;
  }
  static KzCamera& Camera() { return *Manager().kzCam; }
};

TEST_F(ZonesTest, TurnSignsSendHimTheirWayAndLetHimPassWhenHeAlreadyGoesIt) {
  Play(R"(
    - {use: turn-zone, at: [-600, 0], to: Left}
    - {use: turn-zone, at: [600, 0], to: Back}
    - {use: turn-zone, at: [-1200, 0], to: Right})");
  std::vector<float> turns;
  for (const bool left : {true, false, true}) {
    ASSERT_TRUE(RunUntil([&] { return Runner().MovingLeft() == left; }));
    turns.push_back(X());
  }
  // He turns back at 550, just before 600, passes the Left sign at -600 since he already goes
  // left, and turns right at -1150. Coming back, he now goes against the Left sign and turns at
  // -650.
  EXPECT_THAT(turns, testing::Pointwise(testing::FloatNear(20), {550.f, -1150.f, -650.f}));
  EXPECT_EQ(Engine::Prefs().GetInt("didKindWinder"), 1);
}

TEST_F(ZonesTest, ThrowersSendHimAsHighAsTheySay) {
  for (const auto& [thrower, height] :
       std::vector<std::pair<std::string, float>>{{"flipper", 700}, {"bumper", 800}, {"jump-zone", 270}}) {
    SCOPED_TRACE(thrower);
    Play(fmt::format("[{{use: {}, at: [600, 0]}}]", thrower));
    EXPECT_NEAR(Flight(), height, 30);
    EXPECT_EQ(Runner().MovingLeft(), thrower == "bumper");
  }
}

TEST_F(ZonesTest, ADrumThrowsHimWhenHeLandsOnIt) {
  Play("[{use: drum, at: [1000, 100]}]");
  RunTo(560);
  Jump();
  EXPECT_NEAR(Flight(), 900, 30);
}

TEST_F(ZonesTest, GumSlowsHimAndKeepsHimDownWhetherHeRunsOrLandsInIt) {
  // Jumping at 0 brings him to the gum on foot, while the take-offs around 300 vary by 10 where he
  // comes down near its start.
  for (const float takeOff : {0.f, 300.f, 310.f, 320.f}) {
    SCOPED_TRACE(takeOff);
    Play("[{use: gum, at: [600, 0], length: 4}]");
    RunTo(takeOff);
    Jump();
    RunTo(900);
    // This jump is pressed in the gum and must not lift him out: a second later he has covered
    // only about 250, from 900 to 1150.
    Jump();
    RunSeconds(1);
    EXPECT_NEAR(X(), 1150, 30);
    RunTo(1400);
    EXPECT_TRUE(Runner().IsRunning());
  }
}

TEST_F(ZonesTest, CrackedGroundHoldsARunnerAndGivesWayToADiveBomb) {
  for (const bool dive : {false, true}) {
    // The cracked piece fills the gap from 800 to 1200 between two grounds, with a floor 400 below
    // it. The default ground is left out, or he could not fall through.
    Play(R"(
      - {use: ground, at: [-1000, 0], width: 1800}
      - {use: breakable-ground, at: [800, 0]}
      - {use: ground, at: [1200, 0]}
      - {use: ground, at: [800, -400], width: 400})",
         {.ground = false});
    RunTo(650);
    if (dive) {
      // A jump, a slide in the air and another jump five frames later make the dive bomb.
      Jump();
      RunFrames(15);
      Slide();
      RunFrames(5);
      Jump();
    }
    RunSeconds(1.5f);
    EXPECT_NEAR(Y(), dive ? -400 : 0, 1);
    EXPECT_EQ(Shown("Hole"), dive);
    EXPECT_EQ(Engine::Prefs().GetInt("didSledgeHammer"), dive);
  }
}

TEST_F(ZonesTest, CrackedGroundBreaksAgainWheneverItIsToldTo) {
  Heard& heard = Heard::Listen();
  Play("[{use: breakable-ground, name: Cracked, at: [800, 0]}]");
  for (int time = 1; time <= 2; ++time) {
    // The count has to rise with each message, so a piece that is already broken must still sound
    // its explosion again.
    ASSERT_TRUE(Object("Cracked").Send("BreakApart"));
    RunFrames(1);
    EXPECT_EQ(heard.Count("Small Explosion"), time);
  }
}

TEST_F(ZonesTest, ABlockBumpedFromBelowEndsTheJumpAndGivesItsReward) {
  Play("[{use: bump-block, at: [700, 300]}, {use: prize-block, at: [2700, 300]}]");
  RunTo(610);
  Jump();
  // The block at 300 cuts the jump off, so the peak stays under 160. The shield checked further on
  // is this block's reward.
  EXPECT_LT(Flight(), 160);
  RunTo(2610);
  EXPECT_TRUE(Runner().shielded);
  EXPECT_FALSE(Shown("Prize"));
  Jump();
  Flight();
  EXPECT_TRUE(Shown("Prize"));
}

TEST_F(ZonesTest, ADoorCutsHimAndTheViewAlongAndADelayedOneShutsOutTheNext) {
  Play(R"(
    - {use: door, at: [600, 0], dx: 3000, score: 50}
    - {use: door, at: [4200, 0], dx: 5000, Builder::RelocatePlayer: {delay: 1, nextDoor: Later}}
    - {use: door, at: [4500, 0], dx: -4000}
    - {name: Later})");
  RunTo(3000);
  // The door takes him in at about 575 and adds 3000.
  EXPECT_NEAR(X(), 3575, 15);
  RunFrames(1);
  // After a single frame the camera is already about 320 ahead of him, so it was moved along and
  // did not have to catch up.
  EXPECT_NEAR(Camera().Position().x - X(), 320, 40);
  EXPECT_EQ(Score(), 50);
  RunTo(9000);
  // During the delay of 1 s he runs on to about 4775, and 5000 more makes 9775. On the way he
  // passes the door at 4500, which would have sent him back by 4000 had it not been shut out.
  EXPECT_NEAR(X(), 9775, 25);
  EXPECT_FALSE(Shown("Later"));
  RunSeconds(1.1f);
  EXPECT_TRUE(Shown("Later"));
}

TEST_F(ZonesTest, ATubeCarriesHimOverAWallFromTheFirstSecondAndEvenAnInstantRideEnds) {
  for (const float seconds : {1.5f, 0.f}) {
    Play(fmt::format(R"(
      - {{use: tube, at: [300, 0], seconds: {}}}
      - {{use: block, at: [1000, 900], height: 900}})",
                     seconds));
    RunTo(1890);
    RunSeconds(0.5f);
    EXPECT_NEAR(X(), 2190, 50);
    // Back on the ground beyond the wall, he must have lost the ride's invincibility, even after a
    // ride of 0 s.
    EXPECT_NEAR(Y(), 0, 1);
    EXPECT_FALSE(Runner().Invincible());
  }
}

TEST_F(ZonesTest, TheNextTryHasAPortalToTheFurthestStepOnly) {
  const std::string course = R"(
    - {use: portal-step, name: One, at: [1500, 0], step: 1, fromX: 300}
    - {use: portal-step, name: Two, at: [2500, 0], step: 2, fromX: 600})";
  Play(course);
  EXPECT_FALSE(Shown("One/Portal") || Shown("Two/Portal"));
  RunTo(2600);
  Play(course);
  EXPECT_FALSE(Shown("One/Portal"));
  // On foot he covers far less than 2600 in this time, so only the portal to step 2 can have
  // brought him there.
  RunSeconds(1.5f);
  EXPECT_GT(X(), 2600);
  EXPECT_EQ(Engine::Prefs().GetInt("Portals84_8"), 2);
}

TEST_F(ZonesTest, CameraZonesRampOpenLimitAndLockTheView) {
  Play(R"(
    - {use: camera-ramp, at: [300, 0], rise: 200, above: 50}
    - {use: camera-ramp, at: [1200, 0], rise: -100}
    - {use: camera-open, at: [2100, 0], Builder::OpenCamera: {relative: true, below: -100, above: 300}}
    - {use: camera-lock, at: [2700, 0]}
    - {use: camera-limit, at: [3300, 0], right: 4000})");
  // The first ramp lifts the view by 200 to 470, the second lowers it by 100 to 370, and the
  // opening lets it sink another 100 to 270.
  for (const auto& [x, height] : {std::pair(1100.f, 470.f), {2000.f, 370.f}, {2600.f, 270.f}}) {
    RunTo(x);
    EXPECT_NEAR(Camera().Position().y, height, 6) << x;
  }
  RunTo(3200);
  // He is at 3200 by now, but the lock has kept the view near 3000.
  EXPECT_NEAR(Camera().Position().x, 3000, 40);
  RunTo(4500);
  EXPECT_EQ(Camera().Position().x, 4000);
}

TEST_F(ZonesTest, AMarginZoneSetsTheMarginOfTheCameraItNames) {
  Play(R"(
    - {use: camera-margin, at: [600, 0], margin: 480}
    - {use: camera-margin, at: [1200, 0], margin: 90, Vantor::AdjustCamera: {camera: null}})");
  RunTo(300);
  // Shows that 480 is not the margin he starts with, so the next check proves the zone's work. The
  // last zone names no camera, so its 90 must not arrive.
  EXPECT_NE(The<KzCamera>("Main Camera").m_marginY, 480);
  RunTo(900);
  EXPECT_EQ(The<KzCamera>("Main Camera").m_marginY, 480);
  RunTo(1500);
  EXPECT_EQ(The<KzCamera>("Main Camera").m_marginY, 480);
}

TEST_F(ZonesTest, RevealZonesShowTheirThingsForAsLongAsEachSays) {
  const std::string course = R"(
    - {use: reveal-zone, at: [800, 0], things: [{name: A}]}
    - {use: presence-zone, at: [800, 0], things: [{name: B}]}
    - {use: glimpse-zone, at: [800, 0], things: [{name: C}]}
    - {use: next-time-zone, at: [800, 0], things: [{name: D}]}
    - {use: turn-zone, at: [1600, 0]})";
  const auto shown = [this] {
    std::string names;
    for (const char* name : {"A", "B", "C", "D"}) names += Shown(name) ? name : "";
    return names;
  };
  Play(course);
  EXPECT_EQ(shown(), "");
  RunTo(900);
  EXPECT_EQ(shown(), "ABC");
  RunTo(1400);
  EXPECT_EQ(shown(), "A");
  // The turn zone at 1600 sends him back through the zones: B shows again while he is inside, but
  // C was good for one glimpse.
  RunUntil([] { return X() < 900; });
  EXPECT_EQ(shown(), "AB");
  Play(course);
  // D waits for the next try and shows from its start, while A, B and C are hidden until he
  // reaches them again.
  EXPECT_EQ(shown(), "D");
}

TEST_F(ZonesTest, ZonesAndSwitchesClearHisWay) {
  Play(R"(
    - {use: disarm-zone, at: [200, 0], targets: [Spikes]}
    - {use: spikes, at: [600, 0], merciless: true}
    - {use: unblock-zone, at: [200, 0], targets: [First]}
    - {use: block, name: First, at: [900, 240]}
    - {use: flip-zone, at: [200, 0], target: Second}
    - {use: block, name: Second, at: [1200, 240]}
    - {use: drop-zone, at: [1620, 0], targets: [Third]}
    - {use: block, name: Third, at: [1500, 240]}
    - {use: kick-switch, at: [2200, 0], targets: [Span]}
    - {use: drawbridge, at: [2600, 0]}
    - {use: shortcut, at: [3600, 0], dx: 6000})");
  RunTo(2000);
  // The slide carries him into the switch at 2200, which must be kicked before he comes to the
  // drawbridge at 2600.
  Slide();
  RunTo(3500);
  RunSeconds(0.5f);
  // Only the shortcut's 6000 can bring him this far so soon after 3500.
  EXPECT_GT(X(), 6000);
  EXPECT_EQ(Runner().lives, 3);
}
