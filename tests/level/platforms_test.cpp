#include "engine/storage/preferences.h"
#include "level/enemy.h"
#include "level/interfaces.h"
#include "support/heard.h"
#include "support/level_test.h"

namespace {

using Engine::Vec2;
using testing::ElementsAre;
using testing::HasSubstr;
using Platforms = LevelTest;
using Switches = LevelTest;
using Movers = LevelTest;

TEST_F(Platforms, EachKindCarriesAHaltedRunner) {
  const std::string halt = "cargo: [{use: stop-point, at: [300, 0], height: 30}]";
  const std::pair<std::string, Vec2> rides[] = {
      {"use: moving-platform, dx: 600, pause: 1.2, wake: 500, " + halt, {600, 0}},
      {"use: shuttle-platform, dy: 400, delay: 1.2, wake: 500, " + halt, {0, 400}},
      {"use: diagonal-platform, direction: NE, distance: 300, wait: true, " + halt, {300, 300}},
      {"use: ferry", {900, 0}},
      {"use: lift, automatic: true", {0, 400}},
      {"use: balloon-ride", {0, 700}},
  };
  for (const auto& [platform, travel] : rides) {
    SCOPED_TRACE(platform);
    Play("[{use: ground, at: [-1000, 0], width: 1600}, {name: Ride, at: [600, 0], " + platform + "}]",
         {.ground = false});
    const auto arrived = [&] {
      return glm::distance(Object("Ride").Position2D(), Vec2(600, 0) + travel) < 8;
    };
    ASSERT_TRUE(RunUntil(arrived));
    EXPECT_NEAR(Y(), travel.y, 16);
    EXPECT_NEAR(X(), 900 + travel.x, 100);
  }
}

TEST_F(Platforms, TheInitialDelayCountsTwiceAndReplacesTheFirstPause) {
  Load("[{name: P, Builder::MovingPlatform: {endPoint: [-400, 0], initialDelay: 1, pause: 2}}]");
  RunSeconds(3.9f);
  EXPECT_EQ(Object("P").Position().x, 0);
  RunSeconds(1.7f);
  EXPECT_NEAR(Object("P").Position().x, -200, 40);
}

// A leg ends on the step after it has gone past its end, and the next starts from there. A switch after the
// last leg sets off one more, whose end leads nowhere.
TEST_F(Platforms, APatternsLegEndsWhereItOvershootsAndAFinishedPatternSurvivesASwitch) {
  Load(
      "[{name: Once, Builder::DiagonalPlatform: {distance: 50}, Builder::MovingPlatformPattern: {"
      "directions: [E, W], distances: [100, 100], speeds: [700, 130], pauses: [0, 0.5]}}]");
  const auto x = [&] { return Object("Once").Position().x; };
  float turn = 0;
  for (; x() >= turn; RunFrames(1)) turn = x();
  EXPECT_GT(turn, 100);
  EXPECT_LE(turn, 100 + 700 / 60.0f + 0.01f);
  RunSeconds(2);
  EXPECT_LT(x(), turn - 100);
  EXPECT_GE(x(), turn - 100 - 130 / 60.0f - 0.01f);
  const float end = x();

  The<Builder::ISwitchable>("Once").DoSwitch();
  RunSeconds(3);
  EXPECT_LT(x(), end - 50);
  EXPECT_GE(x(), end - 50 - 130 / 60.0f - 0.01f);

  Load("[{Builder::DiagonalPlatform: {}, Builder::MovingPlatformPattern: {directions: [E], speeds: [1]}}]",
       "short");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("test.yaml:1: expected a distance and a speed")));
}

// What is left of a pause when it is switched becomes its pause at each end.
TEST_F(Platforms, ASwitchInAPauseKeepsWhatIsLeftOfItAsThePause) {
  Load("[{name: P, Builder::DiagonalPlatform: {direction: E, distance: 300, speed: 600, pause: 2}}]");
  RunSeconds(1.5f);
  The<Builder::ISwitchable>("P").DoSwitch();
  RunSeconds(0.45f);
  EXPECT_EQ(Object("P").Position().x, 0) << "the first pause goes on";
  RunSeconds(0.15f);
  EXPECT_GT(Object("P").Position().x, 0);
  ASSERT_TRUE(RunUntil([&] { return Object("P").Position().x == 300; }, 1));
  RunSeconds(0.6f);
  EXPECT_LT(Object("P").Position().x, 300) << "half a second at the end, not two";
}

// Sped up, they go further in a second of game time than a step-by-step mover would.
TEST_F(Platforms, BothShuttlesTravelByTheFrameTimeWhateverTheTimeScale) {
  for (const char* kind :
       {"Builder::MovingPlatform: {", "Vantor::MovingPlatform: {relative: true, horizontal: true, "}) {
    Load(fmt::format("[{{name: P, {}endPoint: [5000, 0], speed: 400, pause: 0}}}}]", kind));
    Engine::Time().SetScale(1.5f);
    RunFrames(60);
    EXPECT_NEAR(Object("P").Position().x, 1.5f * 1.5f * 400, 15) << kind;
  }
}

TEST_F(Platforms, ADrumThrowsHimAndAFallingPlatformFallsBehindHim) {
  Play("[{use: falling-platform, at: [200, 1]}, {use: bouncy-block, at: [1200, 40], height: 450}]");
  EXPECT_TRUE(RunUntil([] { return Y() > 400; }, 3));
  EXPECT_LT(Object("Falling Platform").Position().y, -500);
}

// Outside its bounds it turns at every step and stands where it is, whichever way it was going.
TEST_F(Movers, ALocalShuttleBeyondEitherBoundStandsUntilItsCountComesBackInside) {
  Load(
      "[{name: S, at: [150, 0], Builder::LocalMovement: {min: 0, max: 100, direction: -1, speed: 60, "
      "timing: 0.05}}]");
  RunSeconds(1);
  EXPECT_EQ(Object("S").Position().x, 150);
  ASSERT_TRUE(RunUntil([&] { return Object("S").Position().x <= 100; }, 4));
  EXPECT_GE(Object("S").Position().x, 99);
}

TEST_F(Movers, ADropShakesInTheLastHalfSecondOfItsDelayAndThenFallsToItsPlace) {
  Load("[{name: D, at: [0, 0], Vantor::DropTo: {startY: 600, delay: 2, shake: true, speed: 600}}]");
  const auto at = [&] { return Object("D").Position2D(); };
  RunSeconds(1.4f);
  EXPECT_EQ(at(), Vec2(0, 600));
  RunSeconds(0.35f);
  EXPECT_NE(at(), Vec2(0, 600));
  EXPECT_LE(glm::distance(at(), Vec2(0, 600)), 16);
  RunSeconds(0.45f);
  EXPECT_EQ(at().x, 0);
  EXPECT_NEAR(at().y, 600 - 0.2f * 600, 12);
  RunSeconds(1.5f);
  EXPECT_EQ(at(), Vec2(0, 0));
}

TEST_F(Movers, ADriveHoldsItsObjectWhereItHasGot) {
  Load("[{name: D, Vantor::Drive: {stopPoint: 300, speed: 600}}]");
  RunSeconds(1);
  const Vec2 reached = Object("D").Position2D();
  ASSERT_GE(reached.x, 300);
  Object("D").SetPosition(Vec2(0, 50));
  RunFrames(1);
  EXPECT_EQ(Object("D").Position2D(), reached);
}

TEST_F(Switches, AGateOpensOnlyForASlide) {
  const std::string level =
      "[{use: kick-switch, at: [800, 0], targets: [Gate]}, {use: security-gate, name: Gate, at: [1400, 0]}]";
  Play(level);
  EXPECT_TRUE(RunUntil([] { return Runner().killing; }, 3));
  Play(level);
  RunTo(600);
  Slide();
  RunTo(1700);
  EXPECT_FALSE(Runner().killing);
  EXPECT_EQ(Engine::Prefs().GetInt("didKickSwitch"), 1);

  // A second switching adds the height again, from wherever it is.
  const float opened = Object("Gate").Position().y;
  The<Builder::ISwitchable>("Gate").DoSwitch();
  RunSeconds(5);
  EXPECT_GE(Object("Gate").Position().y, opened + 640);
  EXPECT_LT(Object("Gate").Position().y, opened + 640 + 1500 / 60.0f) << "the last step may go past it";
}

TEST_F(Switches, ADeadButtonWorksOnceAnotherHasSwitchedIt) {
  Play(R"([{use: button-switch, name: Dead Early, at: [640, 300], live: false, show: Never}, {name: Never},
           {use: button-switch, at: [1640, 300], targets: [Second, Bridge]}, {use: toggle-block, name: Bridge, at: [0, 900]},
           {use: button-switch, name: Second, at: [2640, 300], live: false, show: Prize}, {name: Prize}])");
  for (const float takeOff : {400.0f, 1400.0f, 2400.0f}) {
    EXPECT_FALSE(Shown("Prize"));
    RunTo(takeOff);
    Jump();
  }
  RunTo(3000);
  EXPECT_FALSE(Shown("Never"));
  EXPECT_TRUE(Shown("Prize") && Shown("Bridge/Solid"));
}

TEST_F(Switches, ASwitchWorksAtMostOnceASecondAndADelayedOneOnceInItsLife) {
  // Three pucks reach the switch at 0.25 s, 0.5 s and 1.75 s.
  const std::tuple<std::string, int, int> cases[] = {
      {"", 2, 0},
      {"stayOn: true", 1, 1},
      {"delay: 0.5", 1, 0},
      {"enabled: false", 0, 2},
  };
  for (const auto& [fields, switchings, refusals] : cases) {
    SCOPED_TRACE(fields);
    Heard& heard = Heard::Listen();
    Load(fmt::format(R"([{{name: S, BoxCollider: {{size: [20, 20], trigger: true}},
                          Builder::Switch: {{sound: true, onButton: On, offButton: Off, {}}}}},
                         {{name: On, active: false}}, {{name: Off}},
                         {{each: [100, 200, 700], at: [-$item, 0], BoxCollider: {{size: [10, 10]}}, Run: {{speed: 400}}}}])",
                     fields));
    RunSeconds(2.5f);
    EXPECT_EQ(heard.Count("Dink"), switchings);
    EXPECT_EQ(heard.Count("Duck"), refusals);
    EXPECT_EQ(Shown("On"), switchings % 2 == 1) << "each switching flips the look, and nothing else does";
  }
}

TEST_F(Switches, ATriggerEnteredAgainWaitsItsWholeDelayFromThen) {
  Heard& heard = Heard::Listen();
  Load(R"([{name: T, BoxCollider: {size: [20, 20], trigger: true}, Vantor::Trigger: {delay: 1, sound: true}},
           {each: [100, 200], tag: Player, at: [-$item, 0], BoxCollider: {size: [10, 10]}, Run: {speed: 400}}])");
  RunSeconds(1.4f);
  EXPECT_EQ(heard.Count("Trigger"), 0);
  RunSeconds(0.2f);
  EXPECT_EQ(heard.Count("Trigger"), 1);
  RunSeconds(2);
  EXPECT_EQ(heard.Count("Trigger"), 1);
}

TEST_F(Switches, DelaysCountDownFrameByFrameFromTheFrameOfTheTouch) {
  // Half a second is 30 frames, the one in which the touch comes counted.
  const std::string cases[] = {
      "Vantor::Trigger: {delay: 0.5, sound: true}",
      "Builder::Switch: {delay: 0.5, sound: true, soundOnSwitch: Trigger}",
  };
  for (const std::string& receiver : cases) {
    SCOPED_TRACE(receiver);
    Heard& heard = Heard::Listen();
    Load(fmt::format(R"([{{name: T, BoxCollider: {{size: [20, 20], trigger: true}}, {}}},
                         {{tag: Player, BoxCollider: {{size: [10, 10]}}, RigidBody: {{}}}}])",
                     receiver));
    RunFrames(29);
    EXPECT_EQ(heard.Count("Trigger"), 0);
    RunFrames(1);
    EXPECT_EQ(heard.Count("Trigger"), 1);
  }
}

TEST_F(Movers, EveryDangerHurtsARunnerWhoDoesNothing) {
  for (const std::string danger :
       {"record-saw, at: [2000, 0]", "hopper, at: [2000, 0]", "traffic-car, at: [2400, 0]",
        "bumper-car, at: [2400, 0]", "shutter, at: [2000, 0]", "mirror-ball, at: [2000, 150]",
        "zigzag-spark, rise: 40, at: [2000, 60]", "wave-saucer, swing: 30, at: [2000, 90]",
        "rolling-tyre, hop: 60, at: [2000, 0]", "glitch, columns: 1, at: [2000, 0]"}) {
    Play("[{use: " + danger + "}]");
    EXPECT_TRUE(RunUntil([] { return Runner().lives < 3; }, 5)) << danger;
  }
}

TEST_F(Movers, WhatDropsComesToRestOnItsMark) {
  Play("[{use: drop-block, at: [1800, 180]}, {use: falling-speakers, at: [2300, 800]}]");
  EXPECT_EQ(Object("Drop Block/Speaker").Position().y, 630);
  RunSeconds(4);
  EXPECT_EQ(Object("Drop Block/Speaker").Position2D(), Vec2(1800, 180));
  EXPECT_NEAR(Object("Speaker 1").Position().y, 180, 3);
}

TEST_F(Movers, AChaseCatchesOnlyARunnerWhoStops) {
  Play("[{use: chase, at: [500, 0]}, {use: stop-point, at: [3000, 0]}]");
  RunTo(2950);
  EXPECT_FALSE(Runner().killing);
  EXPECT_TRUE(RunUntil([] { return Runner().killing; }, 2));
}

TEST_F(Movers, AGroundFollowerTakesEachPointOnceHoweverManyThereAre) {
  Play("[{name: Rider, at: [50, 0], Run: {speed: 600}, Builder::GroundAlign: {relative: true}}]");
  Manager().groundPoints = {{0, 10}, {1500, 100}, {90000, 7}};
  RunFrames(5);
  EXPECT_EQ(Object("Rider").Position().y, 10);
  RunSeconds(3);
  EXPECT_EQ(Object("Rider").Position().y, 110);
}

TEST_F(Movers, ADriveWaitsBetweenRunsAndJumpsOrDrivesBack) {
  for (const auto& [back, resting, later] : {std::tuple{false, 0, 250}, {true, 500, 250}}) {
    Load(fmt::format("[{{name: Car, Vantor::Drive: {{stopPoint: 500, restartPause: 2, backAndForth: {}}}}}]",
                     back));
    RunSeconds(2);
    EXPECT_NEAR(Object("Car").Position().x, resting, 10);
    RunSeconds(1.55f);
    EXPECT_NEAR(Object("Car").Position().x, later, 30);
  }
}

TEST_F(Movers, ALauncherIsArmedOnlyWhileItFiresAndRestsItsPauseBetweenShots) {
  Load("[{name: L, SpriteRenderer: {}, Vantor::KillZone: {}, Builder::UpAndDown: {}}]");
  const auto& zone = The<Vantor::KillZone>("L");
  std::vector<float> changes;  // When it was armed, and when disarmed, in turn.
  float highest = 0;
  for (int frame = 0; frame < 9 * 60; ++frame) {
    RunFrames(1);
    const float height = Object("L").Position().y;
    highest = std::max(highest, height);
    if (zone.active != (changes.size() % 2 == 1)) changes.push_back(Engine::Time().Now());
    if (!zone.active) {
      EXPECT_EQ(height, 0) << "at " << Engine::Time().Now();
    }
  }
  ASSERT_EQ(changes.size(), 4u);
  EXPECT_NEAR(changes[0], 3, 0.05f);
  EXPECT_NEAR(changes[2] - changes[1], 3, 0.05f);
  EXPECT_NEAR(highest, 50, 10);
}

// Its counts run down frame by frame. Through the initial pause it does nothing at all, so its kill zone
// stays as the scene left it; then it rests its pause, climbs, turns in one frame, hangs, falls and rests
// again.
TEST_F(Movers, ALaunchersShotWaitsHangsAndFallsOnItsCounts) {
  Load(
      "[{name: L, SpriteRenderer: {}, Vantor::KillZone: {}, Builder::UpAndDown: "
      "{initialPause: 1, pause: 0.5, hang: 0.25}}]");
  const auto& zone = The<Vantor::KillZone>("L");
  std::vector<float> changes;  // When it was armed, and when disarmed, in turn.
  float top = 0;
  int framesAtTop = 0;
  for (int frame = 0; frame < 4 * 60; ++frame) {
    RunFrames(1);
    const float height = Object("L").Position().y;
    if (zone.active != (changes.size() % 2 == 1)) changes.push_back(Engine::Time().Now());
    if (changes.size() > 3) continue;
    if (height > 50 && height == top) ++framesAtTop;
    top = std::max(top, height);
  }
  ASSERT_EQ(changes.size(), 5u);
  EXPECT_NEAR(changes[0], 0, 0.02f);
  EXPECT_NEAR(changes[1], 1, 0.05f);
  EXPECT_NEAR(changes[2] - changes[1], 0.5f, 0.02f);
  // 25 frames up, the turn, 15 at the top, 26 down, the landing and the frame that disarms.
  EXPECT_NEAR(changes[3] - changes[2], 69.0f / 60, 0.02f);
  EXPECT_NEAR(framesAtTop, 16, 1);
  EXPECT_NEAR(changes[4] - changes[3], 0.5f, 0.02f);
}

// Ready a second after it starts; its pause runs down from the start, and again after each leg. The frame in
// which a leg would overshoot stands still, and so does the one that ends the pause: two frames a leg.
TEST_F(Movers, ATriangleMoverFliesItsThreeLegsWithAPauseAfterEach) {
  Load(
      "[{name: T, at: [1000, 500], SpriteRenderer: {}, Builder::TriangleMovement: "
      "{lowPoint: [-300, -100], highPoint: [-600, 0], speed: 100, pause: 0.5}}]");
  // Across at 300 a second, and down or up at 33 a second.
  const std::tuple<float, float, float> path[] = {
      {0.9f, 1000, 500}, {1.5f, 850, 483}, {2.25f, 700, 467}, {3, 550, 483},
      {3.75f, 405, 500}, {5, 710, 500},    {6.25f, 995, 500}, {7, 830, 481},
  };
  float now = 0;
  for (const auto& [at, x, y] : path) {
    RunSeconds(at - now);
    now = at;
    EXPECT_NEAR(Object("T").Position().x, x, 8) << at;
    EXPECT_NEAR(Object("T").Position().y, y, 2) << at;
  }
}

TEST_F(Movers, ValuesThatWouldDivideByZeroAreRefused) {
  for (const std::string component :
       {"Builder::JumpAround: {step: [0, 5]}", "Builder::TriangleMovement: {lowPoint: [-5, 0]}",
        "Vantor::Darkness: {}", "Builder::Fade: {duration: 0}", "Vantor::SpriteNoise: {pixWidth: 0}"}) {
    Load("[{SpriteRenderer: {}, " + component + "}]");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("test.yaml:1: expected"))) << component;
  }
}

// A shuttle that turns as its rest begins turns once more for every frame that stands still at that moment.
TEST_F(Movers, ATurnAtTheStartOfARestIsTakenAgainInEveryFrozenFrame) {
  for (const int frozen : {0, 1}) {
    Load(
        "[{name: S, at: [500, 0], Vantor::BackAndForth: {min: 0, max: 1000, speed: 300, pause: 0.5, "
        "turnImmediately: true}}]");
    Engine::Time().SetScale(0);
    RunFrames(frozen);
    Engine::Time().SetScale(1);
    RunSeconds(1);
    const float travelled = Object("S").Position().x - 500;
    EXPECT_NEAR(travelled, frozen == 0 ? -150 : 150, 10) << frozen << " frozen frames";
  }
}

// Movers write flat points, so what they move stands at depth 0; the jump-around keeps its depth.
TEST_F(Movers, TheDriftsPutWhatTheyMoveAtDepthNought) {
  for (const std::string mover : {"Run: {speed: 100}", "Builder::Vscroll: {speed: 100}",
                                  "Builder::RubberBand: {}", "Builder::FakeBounce: {pause: 0}"}) {
    Load("[{name: M, at: [0, 0, 10], " + mover + "}]");
    RunFrames(5);
    EXPECT_EQ(Object("M").Position().z, 0) << mover;
  }
  Load("[{name: J, at: [0, 0, 10], Builder::JumpAround: {max: [100, 100], step: [10, 10], timing: 0.05}}]");
  RunSeconds(0.5f);
  EXPECT_EQ(Object("J").LocalPosition().z, 10);
}

// A sway that crosses a bound goes a step beyond it, and in the next frame stands on it and turns.
TEST_F(Movers, ADivingSwayOvershootsABoundByAStepAndIsPutBackOnIt) {
  Play("[{name: K, at: [500, 400], Builder::Dive: {delay: 0.5, speed: 300, minX: -12, maxX: 12, ttl: 1}}]");
  const Engine::Ref<Engine::SceneObject> kite = Object("K");
  const float centre = 500;
  float furthest = 0;
  int onBound = 0;
  for (int frame = 0; frame < 120 && kite; ++frame) {
    RunFrames(1);
    if (!kite) break;
    const float sway = kite->Position().x - centre;
    furthest = std::max(furthest, std::abs(sway));
    onBound += std::abs(sway) == 12;
  }
  EXPECT_FALSE(kite) << "gone a second after it sets off";
  EXPECT_GT(furthest, 12);
  EXPECT_LE(furthest, 12 + 300 / 60.0f + 0.01f);
  EXPECT_GE(onBound, 2);
}

// Its sway is a step in every frame, so it goes on swaying while time stands still.
TEST_F(Movers, AFloatSwaysInFramesThatStandStill) {
  Load("[{name: F, Vantor::Float: {bottom: 0, top: 9000, speed: 0, drift: 50, driftSpeed: 10}}]");
  RunSeconds(1.2f);
  const float x = Object("F").Position().x;
  Engine::Time().SetScale(0);
  RunFrames(10);
  EXPECT_NEAR(Object("F").Position().x - x, 10 * 2, 3) << "ten steps of the sway it had reached";
  EXPECT_EQ(Object("F").Position().y, 0);
}

}  // namespace
