/*
 * Sends the runner past hazards and checks what they cost him, how they time their rounds and
 * whether they go on after being hidden. A table of hazards feeds one parameterised test, which
 * plays each level twice, idle and dodging. The other tests build their own levels and step
 * through them in seconds or single frames. Harm shows in two ways, as lives lost or as the
 * runner's killing flag, and the tests pick whichever the hazard sets.
 */
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "support/heard.h"
#include "support/level_test.h"

namespace {

class HazardsTest : public LevelTest {
 protected:
  // Needs no reset between levels: a new Play starts with full lives, which the dodging pass
  // relies on after the idle one has lost a life.
  static int LivesLost() { return Vantor::Player::FULL_LIVES - Runner().lives; }
};

struct Hazard {
  // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
  // or underscores, as GoogleTest demands.
  const char* name;
  // Pasted after "use: " inside the object's braces, so it can carry further fields, as "imp,
  // kind: Spike" does.
  const char* line;
  // The press that gets past it, this far before it.
  void (Vantor::Player::*press)();
  float gap;
};

class HazardTest : public HazardsTest, public testing::WithParamInterface<Hazard> {};

TEST_P(HazardTest, CostsAnIdleRunnerOneLifeAndCanBeDodged) {
  for (const bool dodges : {false, true}) {
    Play(fmt::format("[{{at: [2400, 0], use: {}}}]", GetParam().line));
    // The press comes at 2400 minus the gap: at 2160 for the spikes, at 2080 for the paint.
    RunTo(2400 - GetParam().gap);
    // The inner parentheses are needed, because a call binds tighter than the member pointer
    // operator.
    if (dodges) (Runner().*GetParam().press)();
    RunTo(2750);
    // Exactly one life, so a hazard that hurt him again while he passes through it would fail too.
    EXPECT_EQ(LivesLost(), dodges ? 0 : 1);
  }
}

// One auto covers both names, so Jump and Slide must have the same signature, the one that
// Hazard::press takes.
constexpr auto JUMP = &Vantor::Player::Jump, SLIDE = &Vantor::Player::Slide;
const Hazard HAZARDS[] = {
    {"Spikes", "pop-spikes", JUMP, 240},    {"Drips", "drip-run", JUMP, 240},
    {"Window", "pot-window", JUMP, 240},    {"Cabinet", "live-cabinet", JUMP, 240},
    {"Chain", "chain-punk", SLIDE, 300},    {"Paint", "tagger", JUMP, 320},
    {"Case", "snap-case", JUMP, 260},       {"Ghost", "phantom", SLIDE, 240},
    {"Imp", "imp, kind: Spike", JUMP, 240}, {"Drum", "toxic-drum, flow: 2", JUMP, 290},
    {"Steam", "steam-vent", JUMP, 240},
};

INSTANTIATE_TEST_SUITE_P(All, HazardTest, testing::ValuesIn(HAZARDS),
                         [](const auto& test) { return test.param.name; });

// Their counts are per frame, so an object that has been hidden and shown again goes on where it was.
TEST_F(HazardsTest, PeriodicCharactersGoOnAfterBeingHiddenAndShownAgain) {
  // Either parameter leads from Rest to Acting, so one animation serves all three characters. No
  // transition leads back, so Acting cannot be missed once it is reached.
  AddAnimation("flags", R"(
parameters: {Attack: trigger, Open: bool}
states: {Rest: {loop: true}, Acting: {loop: true}}
transitions: [{from: Rest, to: Acting, when: Attack}, {from: Rest, to: Acting, when: Open}]
)");
  for (const char* character : {"Vantor::Punkr: {delay: 1}", "Vantor::HungryHippo: {attackDelay: 1}",
                                "Vantor::FlipBoolean: {boolean: Open, frequency: 1}"}) {
    Load(fmt::format("[{{name: C, Animator: {{animation: flags}}, {}}}]", character));
    const Engine::Animator& animator = The<Engine::Animator>("C");
    RunSeconds(0.5f);
    Object("C").SetActive(false);
    RunSeconds(0.2f);
    Object("C").SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(animator.InState("Rest")) << character;
    // Half of the one-second count was used up before hiding, so 0.6 s is enough to finish it. A
    // count that began anew would need a full second and run out of time here.
    EXPECT_TRUE(RunUntil([&] { return animator.InState("Acting"); }, 0.6f)) << character;
  }
}

TEST_F(HazardsTest, WhatIsAtRestIsHarmless) {
  Play(
      R"([{use: pop-spikes, at: [2400, 0], hidden: 9, Animator: {enabled: false}, Builder::WakeNearPlayer: remove,
            Vantor::Spikes: {enabled: true}},
           {use: live-cabinet, at: [2800, 0], every: 9}, {use: steam-vent, at: [3200, 0], every: 9},
           {use: empty-window, at: [3600, 0]}, {use: crusher, at: [4400, 0]},
           {use: tagger, at: [5000, 0], Vantor::StreetArtist: {facingRight: true}}])");
  RunTo(5300);
  EXPECT_EQ(LivesLost(), 0);
  // Checked besides the lives, because a crusher's kill is seen in this flag.
  EXPECT_FALSE(Runner().killing);
}

TEST_F(HazardsTest, ACrusherKillsUnderItAndOnTopOfIt) {
  Play("[{use: crusher, at: [2400, 0], wake: 1720}]");
  EXPECT_TRUE(RunUntil([] { return Runner().killing; }, 5));

  Play("[{use: crusher, at: [1400, 0]}]");
  ASSERT_TRUE(RunUntil([&] { return Object("Press").Position().y > 170; }));
  // The press is above 170 and he is put 180 higher, so he starts above 350. The last check then
  // shows that he was killed up there and not after dropping to the ground.
  Runner().Object().SetPosition(Object("Press").Position2D() + Engine::Vec2(-80, 180));
  EXPECT_TRUE(RunUntil([] { return Runner().killing; }, 0.3f));
  EXPECT_GT(Y(), 350);
}

TEST_F(HazardsTest, ACrusherRestsAtTheTopOnlyInViewAndGoesOnAfterBeingHidden) {
  const auto top = [this] { return Object("Press").Position().y >= 300; };
  const auto bottom = [this] { return Object("Press").Position().y <= 0; };
  // Measures one rest by adding up the frames in which the press is at 300 or higher. It uses
  // EXPECT because an ASSERT returns without a value, which a lambda returning a float does not
  // allow.
  const auto topRest = [&] {
    EXPECT_TRUE(RunUntil(top, 5));
    float rest = 0;
    for (; top(); rest += Engine::Time().Delta()) RunFrames(1);
    return rest;
  };
  // Far out of view it drops again after the pause alone; the last of the lift and the first of the drop
  // count too.
  Play("[{use: stop-point, at: [100, 0]}, {use: crusher, at: [9000, 0], wake: 99999, rest: 1.6}]");
  EXPECT_NEAR(topRest(), 0.55f, 0.1f);
  // In view it rests for its time at the top.
  Play("[{use: stop-point, at: [100, 0]}, {use: crusher, at: [900, 0], wake: 99999, rest: 1.6}]");
  EXPECT_NEAR(topRest(), 1.65f, 0.1f);

  ASSERT_TRUE(RunUntil(top, 5));
  Object("Press").SetActive(false);
  RunSeconds(1);
  Object("Press").SetActive(true);
  // Hidden during its rest, the press must still come all the way down; a rest lost by hiding
  // would leave it at the top.
  EXPECT_TRUE(RunUntil(bottom, 4));
}

TEST_F(HazardsTest, SpikesCountTheirTurnsDownWithAFrameBetweenRounds) {
  Play(
      "[{use: stop-point, at: [100, 0]}, {use: pop-spikes, at: [900, 0], hidden: 0.09, out: 0.04, "
      "Builder::WakeNearPlayer: remove, Vantor::Spikes: {enabled: true}}]");
  RunFrames(1);
  std::string seen;
  // Writes one character per frame, # for prongs out and a dot for hidden. Forty frames hold
  // several rounds of ten.
  for (int frame = 0; frame < 40; ++frame, RunFrames(1)) seen += Shown("Pop Spikes/Prongs") ? '#' : '.';
  // Hidden for 6 frames, out for 3, and a frame to wind up in.
  const size_t first = seen.find('#');
  ASSERT_NE(first, std::string::npos);
  // Measures from the start of one showing to the start of the next. At 60 frames a second, 0.09 s
  // is 5.4 frames and takes 6, and 0.04 s is 2.4 and takes 3; with the frame between rounds that
  // makes 10.
  EXPECT_EQ(seen.find('#', seen.find('.', first)) - first, 10u) << seen;
  Object("Pop Spikes").SetActive(false);
  RunSeconds(1);
  Object("Pop Spikes").SetActive(true);
  EXPECT_TRUE(RunUntil([this] { return Shown("Pop Spikes/Prongs"); }, 0.3f));
}

TEST_F(HazardsTest, ABridgeFallsAtTheRunnersHeels) {
  // The default ground is left out, since it would catch the runner where the bridge fails. The
  // first ground ends at 1000, where the bridge begins, and the next starts at 2500.
  Play(R"([{use: ground, at: [-1000, 0], width: 2000}, {use: crumbling-bridge, at: [1000, 0], count: 10},
           {use: ground, at: [2500, 0]}])",
       {.ground = false});
  RunTo(2700);
  EXPECT_NEAR(Y(), 0, 1);
  RunSeconds(2);
  for (int plank = 0; plank < 10; ++plank) EXPECT_FALSE(Exists(fmt::format("Plank {}", plank)));
}

TEST_F(HazardsTest, AFallingItemWithoutAParentReturnsToItsOwnHome) {
  Play(
      "[{name: Item, at: [900, 700], Vantor::FallingItem: {windowDelay: 0.5, pause: 0.5, maxDistance: "
      "300}}]");
  // A fall of 300 from 700 ends at 400, so below 420 the item is almost done.
  ASSERT_TRUE(RunUntil([&] { return Object("Item").Position().y < 420; }));
  RunSeconds(0.5f);
  EXPECT_EQ(Object("Item").Position2D(), Engine::Vec2(900, 700));
}

// Back home, a window's own item waits the window's pause and fall time, then the fall time again, and falls.
TEST_F(HazardsTest, AWindowsItemWaitsBothItsDelaysBeforeEachFall) {
  Play(R"([{use: stop-point, at: [100, 0]}, {name: Sill, at: [900, 300],
           Vantor::Window: {prefab: flowerpot, fallTime: 0.5, pauseTime: 1, waitUntilOnScreen: false}}])");
  // Read before the first fall, as falling compares every later height with it.
  const float home = Object("Sill/Flowerpot").Position().y;
  const auto falling = [&] { return Object("Sill/Flowerpot").Position().y < home; };
  ASSERT_TRUE(RunUntil(falling, 3));
  ASSERT_TRUE(RunUntil([&] { return !falling(); }, 1));
  for (int fall = 0; fall < 2; ++fall) {
    // The wait is 1 + 0.5 + 0.5 = 2 s, so at 1.9 s the item still rests and at 2.1 s it is on its
    // way. The second pass shows that the wait is the same after each fall.
    RunSeconds(1.9f);
    EXPECT_FALSE(falling()) << fall;
    RunSeconds(0.2f);
    EXPECT_TRUE(falling()) << fall;
    ASSERT_TRUE(RunUntil([&] { return !falling(); }, 1));
  }
}

TEST_F(HazardsTest, ADripSentToAPointPausesThereAndGoesOnFromIt) {
  Play("[{use: drip-run, at: [9000, 0]}]");
  const Engine::SceneObject& drip = Object("Drip");
  Object("Drip Run").Send("SetCurrent", Engine::Node::Of("1"));
  RunSeconds(1);
  EXPECT_EQ(drip.LocalPosition(), Engine::Vec3(500, 434, 0)) << "before the pattern has begun";

  Object("Drip Run").Send("Begin");
  RunSeconds(0.2f);
  Object("Drip Run").Send("SetCurrent", Engine::Node::Of("2"));
  EXPECT_EQ(drip.LocalPosition().x, 1000);
  // Its own pause of 0.33 s, not what was left of the first point's 0.76 s.
  RunSeconds(0.6f);
  EXPECT_LT(drip.LocalPosition().y, 300);
  RunSeconds(2);
  EXPECT_EQ(drip.LocalPosition().x, 1000) << "the last point ends a pattern that does not cycle";
  EXPECT_LE(drip.LocalPosition().y, 434 - 480);
}

TEST_F(HazardsTest, ADripPatternHiddenAndShownGoesOnWhereItWas) {
  Play("[{use: drip-run, at: [9000, 0]}]");
  const Engine::SceneObject& drip = Object("Drip");
  Object("Drip Run").Send("Begin");
  RunSeconds(0.2f);
  Object("Drip Run").SetActive(false);
  RunSeconds(2);
  Object("Drip Run").SetActive(true);
  // Still at its starting height after two seconds hidden, so that time was not taken off its
  // pause.
  EXPECT_EQ(drip.LocalPosition().y, 434);
  RunSeconds(2);
  EXPECT_GT(drip.LocalPosition().x, 0) << "it has gone on to a later point";
}

TEST_F(HazardsTest, ALeakKeepsDrippingAndABallKeepsBouncing) {
  const Heard& heard = Heard::Listen();
  Play("[{use: stop-point, at: [100, 0]}, {use: leak, at: [700, 0]}, {use: crazy-ball, at: [1000, 0]}]");
  RunSeconds(9);
  EXPECT_GE(heard.Count("Drop"), 6);
  // The moving ball is the first child, so its own position is read and not that of the parent.
  const Engine::SceneObject& ball = *Object("Crazy Ball").Child(0);
  EXPECT_TRUE(RunUntil([&] { return ball.Position().y < 70; }, 2));
  EXPECT_TRUE(RunUntil([&] { return ball.Position().y > 330; }, 2));
}

TEST_F(HazardsTest, TheCabinetExitZoomsForTwoSecondsAndEndsTheLevelOnce) {
  const Heard& heard = Heard::Listen();
  Play("[{use: cabinet-exit, at: [900, 0]}]");
  const float size = Manager().camera->size;
  ASSERT_TRUE(RunUntil([&] { return Manager().camera->size < size; }));
  RunSeconds(1.8f);
  EXPECT_FALSE(Manager().LevelEnded());
  // Runs well past the end, so that a second "Level End" would be heard and a zoom going beyond
  // 200 would show.
  RunSeconds(3);
  EXPECT_TRUE(Manager().LevelEnded());
  EXPECT_NEAR(Manager().camera->size, size - 200, 3);
  EXPECT_EQ(heard.Count("Level End"), 1);
  EXPECT_LT(X(), 1900) << "held on the ground before the cabinet";
}

}  // namespace
