/*
 * Runs visual and sound effects for counted frames or seconds and checks their colours,
 * visibility, positions and sounds at chosen moments. Timing tests sample once a frame and turn
 * the samples into a string or a list of frame numbers, so a change of even one frame can show.
 * Others hide an object or move it out of range halfway, to see whether its count stops, goes on
 * or starts again. Load is used where the scene is enough, and Play where a runner or the level's
 * camera has to move through it.
 */
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "level/effects/colorize.h"
#include "level/effects/fade.h"
#include "support/heard.h"
#include "support/level_test.h"

namespace {

using Engine::Color;
using Engine::SpriteRenderer;
using Effects = LevelTest;

TEST_F(Effects, AFadeEndsJustShortAndAFlashEndsOnItsOwnColour) {
  Load(
      "[{name: A, SpriteRenderer: {color: [1, 0.25, 0]}, Builder::Fade: {duration: 1.49}},"
      " {name: B, SpriteRenderer: {color: [1, 0.25, 0]}, Builder::Flash: {}}]");
  The<Builder::Fade>("A").AlphaOut();
  Object("B").Send("FlashSprite");
  RunFrames(1);
  // Each colour channel becomes 1 minus itself, so 0.25 turns to 0.75, while alpha stays at 1.
  EXPECT_EQ(The<SpriteRenderer>("B").color, (Color{0, 0.75f, 1, 1}));
  RunSeconds(2);
  EXPECT_EQ(The<SpriteRenderer>("B").color, (Color{1, 0.25f, 0, 1}));
  // One frame is (1 / 60) / 1.49 = 0.0112 of this fade, so the bound lets alpha stop at most about
  // one frame's step above zero.
  EXPECT_THAT(The<SpriteRenderer>("A").color.a, testing::AllOf(testing::Gt(0), testing::Lt(0.012)));
}

TEST_F(Effects, AFlashInvertsTwiceForEachTimeAndCanFlashAgain) {
  Load("[{name: B, SpriteRenderer: {color: [1, 0.25, 0]}, Builder::Flash: {times: 1}}]");
  // The second round shows that a finished flash leaves nothing behind that would block or
  // lengthen the next one.
  for (int flash = 0; flash < 2; ++flash) {
    Object("B").Send("FlashSprite");
    std::string seen;
    for (int frame = 0; frame < 4; ++frame) {
      RunFrames(1);
      // One flash is two inversions, and the second restores the colour. Only the first frame
      // therefore differs from the sprite's own.
      seen += The<SpriteRenderer>("B").color == Color{1, 0.25f, 0, 1} ? '.' : '#';
    }
    EXPECT_EQ(seen, "#...") << flash;
  }
}

TEST_F(Effects, AFadeAfterADistanceMeasuresFromWhereItWasASecondInAndSurvivesBeingHidden) {
  Load("[{name: A, SpriteRenderer: {}, Builder::Fade: {atLocalXPosition: 100, duration: 0.5}}]");
  // The starting point, x = 0, is taken a second in, so the run must pass that moment before the
  // object is hidden.
  RunSeconds(1.2f);
  Object("A").SetActive(false);
  RunSeconds(1);
  Object("A").SetActive(true);
  // 90 is short of the 100 to travel, so nothing may fade yet. If the starting point were taken
  // afresh here, the later move to 100 would count as only 10 and the fade would never come.
  Object("A").SetPosition({90, 0});
  RunSeconds(0.6f);
  EXPECT_EQ(The<SpriteRenderer>("A").color.a, 1);
  Object("A").SetPosition({100, 0});
  RunSeconds(0.6f);
  EXPECT_LT(The<SpriteRenderer>("A").color.a, 0.1f);
}

TEST_F(Effects, EachPartTakesAColourItsOwnWay) {
  // From red, inverting gives cyan and a shade of 0.25 scales red to a quarter. A tint multiplies
  // by the sprite's own 0.5. The sprite's alpha of 0.5 becomes 1 in each case.
  const std::pair<std::string, Color> cases[] = {
      {"invert: true", {0, 1, 1, 1}}, {"shade: 0.25", {0.25f, 0, 0, 1}}, {"tint: true", {0.5f, 0, 0, 1}}};
  for (const auto& [way, result] : cases) {
    // The coloured child is inactive, so this also checks that Colorize reaches children that are
    // hidden.
    Load(
        "[{name: A, Builder::Colorize: {}, children: [{active: false, SpriteRenderer: {color: [0.5, 0.5, "
        "0.5, 0.5]}, "
        "Builder::Colorizable: {" +
        way + "}}]}]");
    The<Builder::Colorize>("A").Color("#ff0000");
    EXPECT_EQ(The<SpriteRenderer>("A").color, result) << way;
  }
}

TEST_F(Effects, AColourIsWrittenAsAWebPageWritesItAndAnythingElsePaintsBlack) {
  const float half = 128 / 255.0f;
  // Case doesn't matter in names. A short form doubles each digit, so the 8 of "#f80" is 0x88 =
  // 136, and 136 / 255 = 8 / 15. Alpha digits are accepted but not used, which is why
  // "transparent" comes out the same as a text that can't be read.
  const std::pair<std::string, Color> cases[] = {{"red", {1, 0, 0, 1}},
                                                 {"Red", {1, 0, 0, 1}},
                                                 {"GRAY", {half, half, half, 1}},
                                                 {"grey", {half, half, half, 1}},
                                                 {"green", {0, half, 0, 1}},
                                                 {"orange", {1, 165 / 255.0f, 0, 1}},
                                                 {"RebeccaPurple", {0.4f, 0.2f, 0.6f, 1}},
                                                 {"#f80", {1, 8 / 15.0f, 0, 1}},
                                                 {"#FF8800", {1, 136 / 255.0f, 0, 1}},
                                                 {"#ff880080", {1, 136 / 255.0f, 0, 1}},
                                                 {"transparent", {0, 0, 0, 1}},
                                                 {"#12345", {0, 0, 0, 1}},
                                                 {"redd", {0, 0, 0, 1}},
                                                 {"", {0, 0, 0, 1}}};
  for (const auto& [text, result] : cases) {
    // The sprite starts grey, so a black result proves that it was painted and not merely left
    // alone.
    Load(
        "[{name: A, Builder::Colorize: {}, SpriteRenderer: {color: [0.5, 0.5, 0.5]}, Builder::Colorizable: "
        "{}}]");
    The<Builder::Colorize>("A").Color(text);
    const Color painted = The<SpriteRenderer>("A").color;
    for (const auto& [got, wanted] :
         {std::pair{painted.r, result.r}, {painted.g, result.g}, {painted.b, result.b}})
      EXPECT_NEAR(got, wanted, 1e-3) << text;
    EXPECT_EQ(painted.a, 1) << text;
  }
}

TEST_F(Effects, APhosphorGlowOutOfViewChangesOnlyEveryPeriodAndOnlyWhenToldTo) {
  for (const bool ignoreView : {true, false}) {
    Load(
        fmt::format("[{{name: A, at: [90000, 0], SpriteRenderer: {{}}, "
                    "Builder::RandomGreen: {{freq: 0.5, ignoreView: {}}}}}]",
                    ignoreView));
    int changes = 0;
    Color last = The<SpriteRenderer>("A").color;
    // 126 frames are 2.1 seconds. With a change every 0.5 seconds that makes 4, and the spare
    // frames keep the last one clear of the end.
    for (int frame = 0; frame < 126; ++frame) {
      RunFrames(1);
      const Color now = The<SpriteRenderer>("A").color;
      changes += now != last;
      last = now;
    }
    EXPECT_EQ(changes, ignoreView ? 4 : 0) << ignoreView;
  }
}

TEST_F(Effects, BlinkersStartOffAndTakeAFrameToWindUpBetweenCycles) {
  // Off for 6 frames and on for 3 at 60 a second, and one frame more in the state in which each winds up.
  const struct {
    const char* object;
    bool lastOn;
  } cases[] = {
      {"{name: A, SpriteRenderer: {}, Vantor::Blink: {off: 0.09, on: 0.04}}", true},
      {"{name: A, Light: {}, Vantor::Flash: {offTime: 0.09, onTime: 0.04}}", false},
      {"{name: A, Image: {}, Builder::ToggleImage: {durationOn: 0.09, durationOff: 0.04}}", false},
  };
  for (const auto& blinker : cases) {
    Load("[" + std::string(blinker.object) + "]");
    std::string seen;
    for (int frame = 0; frame < 30; ++frame) {
      RunFrames(1);
      const Engine::SceneObject& a = Object("A");
      // Each case has one of three components, and the reading follows whichever is there. The
      // image is read the other way round, so that its longer time, durationOn, counts as off like
      // the longer time of the other two.
      const bool on = a.Get<SpriteRenderer>()  ? a.Get<SpriteRenderer>()->Enabled()
                      : a.Get<Engine::Light>() ? a.Get<Engine::Light>()->Enabled()
                                               : !a.Get<Engine::Image>()->Enabled();
      seen += on ? '#' : '.';
    }
    SCOPED_TRACE(blinker.object);
    EXPECT_EQ(seen.front(), '.');
    // After the first cycle each lasts 6 + 3 + 1 frames.
    const size_t first = seen.find('#');
    ASSERT_NE(first, std::string::npos);
    // This measures from the start of one lit stretch to the start of the next. 0.09 seconds is
    // 5.4 frames and takes 6, and 0.04 is 2.4 and takes 3; the winding up adds one.
    EXPECT_EQ(seen.find('#', seen.find('.', first)) - first, 10u) << seen;
  }
}

// The distance from or to exactly 0 counts as none.
TEST_F(Effects, TheDuskDeepensAsTheCameraTravelsExceptRightAtZero) {
  Load(
      "[{name: Cam, Camera: {}}, {name: Dusk, active: false, SpriteRenderer: {},"
      " Vantor::Darkness: {startingPoint: -1000, endingPoint: 1000, endPercent: 0}}]");
  // Dusk is loaded inactive and woken only now, so that the manager already has its camera when
  // the effect starts.
  Manager().camera = The<Engine::Camera>("Cam");
  Object("Dusk").SetActive(true);
  // Brightness falls evenly from 1 at -1000 to 0 at 1000. At -500 a quarter of the way is done,
  // which leaves 0.75.
  for (const auto& [x, brightness] : {std::pair{-500.0f, 0.75f}, {0.0f, 1.0f}, {500.0f, 0.25f}}) {
    Object("Cam").SetPosition({x, 0});
    RunFrames(1);
    EXPECT_NEAR(The<SpriteRenderer>("Dusk").color.g, brightness, 0.001) << x;
  }
}

TEST_F(Effects, LightningStrobesOnlyAlongItsStretchAndCountsOnlyThere) {
  Load("[{use: torch, at: [500, 0], strobeFrom: 0, strobeTo: 1000}]");
  RunFrames(1);
  EXPECT_TRUE(Shown("Torch/Area Light"));
  EXPECT_FALSE(Shown("Torch/Spotlight"));
  // These 0.3 seconds are the time spent on the stretch before leaving it. The 2 seconds away must
  // not be added.
  RunSeconds(0.3f);
  Object("Torch").SetPosition({2000, 0});
  RunSeconds(2);
  EXPECT_FALSE(Shown("Torch/Area Light"));
  EXPECT_TRUE(Shown("Torch/Spotlight"));
  // Back on the stretch, the count goes on from where it was left.
  Object("Torch").SetPosition({500, 0});
  // Counted on the stretch alone, the two checks fall at about 0.35 and 0.45 seconds, and the
  // light comes back between them.
  RunSeconds(0.05f);
  EXPECT_FALSE(Shown("Torch/Area Light"));
  RunSeconds(0.1f);
  EXPECT_TRUE(Shown("Torch/Area Light"));
}

TEST_F(Effects, ALaserStartsOffAndHurtsOnlyWhileOn) {
  // He passes the fence in both runs. An off time of 3 has not yet run out by then, while one of 2
  // has, and costs him a life.
  for (const auto& [off, lives] : {std::pair{"3", 3}, {"2", 2}}) {
    Play(fmt::format("[{{use: laser-fence, at: [2000, 0], off: {}}}]", off));
    RunTo(2200);
    EXPECT_EQ(Runner().lives, lives);
  }
}

TEST_F(Effects, ASoundHeldOnScreenIsReleasedWhenItsObjectGoes) {
  Play("[{name: Hum, at: [900, 100], Builder::PlayOnScreen: {sound: Spaceship}}]");
  // Listening begins after Play, so a sound that Hum started during Play isn't mistaken for the
  // one requested below.
  Heard& heard = Heard::Listen();
  Object("Hum").Destroy();
  // The frames let the destruction take effect. If Hum still held the sound, the request below
  // would be the second one and start nothing.
  RunFrames(2);
  Manager().PlaySound("Spaceship");
  EXPECT_THAT(heard.sounds, testing::Contains("Spaceship")) << "only the first request starts it";
}

TEST_F(Effects, ADelayedSoundCountsOnlyWhileItsObjectIsThereAndSoundsOnce) {
  Load("[{name: Speaker, Builder::PlaySoundIn: {sound: Small Explosion, time: 1}}]");
  const Heard& heard = Heard::Listen();
  // Time with the object active adds up to 0.5 + 0.4 = 0.9 at the first check and 1.1 at the
  // second. The hidden second between them must not count.
  RunSeconds(0.5f);
  Object("Speaker").SetActive(false);
  RunSeconds(1);
  Object("Speaker").SetActive(true);
  RunSeconds(0.4f);
  EXPECT_EQ(heard.Count("Small Explosion"), 0);
  RunSeconds(0.2f);
  EXPECT_EQ(heard.Count("Small Explosion"), 1);
  RunSeconds(2);
  EXPECT_EQ(heard.Count("Small Explosion"), 1);
}

TEST_F(Effects, NoiseFitsATextureTooSmallForItsWhiteSpots) {
  Play(
      "[{name: Screen, at: [500, 200], SpriteRenderer: {size: [99, 99]}, Vantor::SpriteNoise: {pixWidth: 8, "
      "pixHeight: 8}}]");
  const auto pixels = The<SpriteRenderer>("Screen").texture->Pixels();
  // The test below finds the white dots at 50 and 310, far outside 8 by 8 pixels. More than 8
  // different values among the 64 show that the noise was still drawn.
  EXPECT_GT(std::set(pixels.begin(), pixels.end()).size(), 8u);
}

// At scale 1 from the origin the whole texture is one cell of noise, the same every frame, with two white
// dots.
TEST_F(Effects, NoiseFillsItsTextureWithOneCellAndTwoWhiteDots) {
  Play("[{name: Screen, at: [500, 200], SpriteRenderer: {size: [360, 360]}, Vantor::SpriteNoise: {}}]");
  const Engine::Texture& texture = *The<SpriteRenderer>("Screen").texture;
  // Rows are stored in the opposite order to y, so y = 0 is the last row: pixel (0, 0) is at index
  // 359 * 360.
  const auto pixel = [&](int x, int y) { return texture.Pixels()[static_cast<size_t>((359 - y) * 360 + x)]; };
  const auto grey = [](int x, int y) {
    const float value = Engine::PerlinNoise(x / 360.0f, y / 360.0f);
    return Engine::Texture::Pack({value, value, value, 1});
  };
  // The pixels are copied, because comparing the texture with a view of itself would hold whatever
  // later frames drew.
  const std::vector<uint32_t> first(texture.Pixels().begin(), texture.Pixels().end());
  RunFrames(3);
  EXPECT_TRUE(std::ranges::equal(texture.Pixels(), first));
  // The point (51, 50) is right beside a dot and must still be grey, so a dot is no wider than one
  // pixel on that side.
  for (const auto& [x, y] : {std::pair{0, 0}, {100, 20}, {359, 359}, {51, 50}})
    EXPECT_EQ(pixel(x, y), grey(x, y));
  EXPECT_EQ(pixel(50, 50), Engine::Texture::Pack(Engine::WHITE));
  EXPECT_EQ(pixel(310, 310), Engine::Texture::Pack(Engine::WHITE));
}

TEST_F(Effects, EndlessSceneryKeepsAllItsSegmentsEvenlySpaced) {
  Play("[{use: endless-props, kind: palm, at: [500, 0], length: 15000}]");
  RunTo(12000);
  // The set is ordered, so its ends are the rearmost and foremost segments. The rearmost must have
  // kept up with the runner, and the distance between the two must be exactly 2700.
  std::set<float> places;
  for (const auto* segment : Object("Endless Props").Children()) places.insert(segment->Position().x);
  EXPECT_GT(*places.begin(), X() - 2000);
  EXPECT_EQ(*places.rbegin() - *places.begin(), 2700);
}

TEST_F(Effects, AnOnslaughtSendsOneWaveAtATimeAndEnds) {
  Play("[{use: onslaught, at: [300, 0], low: 3, high: 3}]");
  Runner().godMode = true;
  std::string waves;
  for (int frame = 0; frame < 900; ++frame, RunFrames(1)) {
    const auto flying = [&](const char* wave) { return The<SpriteRenderer>(wave).IsVisible(); };
    ASSERT_FALSE(flying("Waves/Low") && flying("Waves/High"));
    const char now = flying("Waves/Low") ? 'L' : flying("Waves/High") ? 'H' : '.';
    // A letter is added only when the state changes, so a wave that flies for many frames leaves
    // one letter.
    if (!waves.ends_with(now)) waves += now;
  }
  // Every wave is followed by a gap, the low ones all come before the high ones, and the string
  // ends in a gap because the onslaught is over.
  EXPECT_THAT(waves, testing::MatchesRegex(R"(\.(L\.)+(H\.)+)"));
}

TEST_F(Effects, AnOnslaughtHiddenAndShownAgainGoesOnToItsNextWave) {
  Play("[{use: onslaught, at: [300, 0], low: 2, high: 2}]");
  Runner().godMode = true;
  ASSERT_TRUE(RunUntil([&] { return Shown("Onslaught/Waves"); }));
  RunSeconds(1);
  // Hiding the waves a second in interrupts the low one. The high wave must still come within 5
  // seconds of their return.
  Object("Onslaught/Waves").SetActive(false);
  RunSeconds(0.5f);
  Object("Onslaught/Waves").SetActive(true);
  EXPECT_TRUE(RunUntil([&] { return The<SpriteRenderer>("High/Set/Missile").IsVisible(); }, 5));
}

TEST_F(Effects, APropSetsOffAsTheCameraPassesItUnlessToldToGoSooner) {
  for (const auto& [offsets, setsOff] :
       {std::pair{"", 3000.0f}, {"playerOffset: 0, cameraOffset: 1500", 1500.0f}}) {
    Play(fmt::format("[{{name: Prop, at: [3000, 300], Vantor::MoveOnCam: {{{}}}}}]", offsets));
    // The first move away from 3000 marks the moment it sets off. The camera is then level with
    // the prop by default, or 1500 short of it with that offset.
    ASSERT_TRUE(RunUntil([&] { return Object("Prop").Position().x < 3000; }, 30)) << offsets;
    EXPECT_NEAR(Manager().camera->Position().x, setsOff, 20) << offsets;
    RunSeconds(4);
    EXPECT_NEAR(Object("Prop").Position().x, 500, 20) << offsets;
  }
}

TEST_F(Effects, ABobbingPropPausesAFrameAtEachTurn) {
  Play(
      "[{name: Prop, at: [0, 0], Vantor::MoveOnCam: {speed: 600, vSpeed: 1, top: 20, bottom: 0, stopAfter: "
      "9000}}]");
  std::vector<float> heights;
  // The height is read before the frame is run, so the first entry is the resting one. A speed of
  // 600 is 10 a frame, and the repeated 20 and 0 are the pauses at the turns.
  for (int frame = 0; frame < 8; ++frame, RunFrames(1))
    heights.push_back(std::round(Object("Prop").Position().y));
  EXPECT_THAT(heights, testing::ElementsAre(0, 10, 20, 20, 10, 0, 0, 10));
}

TEST_F(Effects, EndlessSceneryIgnoresASegmentThatLeavesOutOfTurnOrIsNotInItsRow) {
  const std::string segments =
      "children: [{name: Long, Vantor::ViewObject: {viewEnd: Far}, children: [{name: Far, at: [5000, 200]}]},"
      " {name: Short, Vantor::ViewObject: {viewEnd: Near}, children: [{name: Near, at: [500, 200]}]}]";
  // Short ends at 500 and leaves view first, but Long heads the row, so Short stays where it is.
  // When Long leaves at 5000 it moves to the end of Short, at 500. With an empty row neither
  // moves.
  for (const auto& [row, longX] : {std::pair{"[]", 0.0f}, {"[Long, Short]", 500.0f}}) {
    Play(fmt::format("[{{Vantor::ViewObjectManager: {{viewObjects: {}, stopPoint: 9000}}, {}}}]", row,
                     segments));
    RunTo(6200);
    EXPECT_EQ(Object("Short").Position().x, 0) << row;
    EXPECT_EQ(Object("Long").Position().x, longX) << row;
  }
}

TEST_F(Effects, ARepeatedAnimationPlaysItsRunBackToBackAndThenWaitsItsPeriod) {
  AddAnimation("nod", R"(
parameters: {DoIt: trigger}
states:
  Rest: {loop: true}
  Nod: {length: 0.25, events: {0.25: Done}, next: Rest}
transitions:
  - {from: Rest, to: Nod, when: DoIt}
)");
  Load("[{name: Head, Animator: {animation: nod}, Periodically: {period: 1, frequency: 3}}]");
  std::vector<int> nods;  // The frames on which a nod begins.
  bool nodding = false;
  for (int frame = 0; frame < 180; ++frame, RunFrames(1)) {
    // The exchange returns the previous state, and the right side then reads the new one, so only
    // the frame on which a nod begins is recorded.
    if (!std::exchange(nodding, The<Engine::Animator>("Head").InState("Nod")) && nodding)
      nods.push_back(frame);
  }
  ASSERT_EQ(nods.size(), 4u);
  EXPECT_NEAR(nods[0], 60, 2);
  // Two nods of 15 frames take 30, and the bound of 40 leaves a few frames for passing through
  // Rest. After the third nod a full period of 60 follows its 15 frames.
  EXPECT_LT(nods[2] - nods[0], 2 * 20);
  EXPECT_NEAR(nods[3] - nods[2], 15 + 60, 3);
}

// A second after it starts it looks for its object on screen; its wait runs down in every frame that does not
// set the value, and the value is set only once.
TEST_F(Effects, AnOnScreenAnimatorOptionWaitsItsTimeAndSetsItsValueOnce) {
  AddAnimation("door", R"(
parameters: {Open: bool}
states: {Shut: {loop: true}, Opened: {loop: true}}
transitions:
  - {from: Shut, to: Opened, when: [Open]}
  - {from: Opened, to: Shut, when: [not Open]}
)");
  Enter(R"([{name: Door, at: [300, 300], Animator: {animation: door},
             Vantor::SetAnimatorOption: {name: Open, paramType: Boolean, boolValue: true, onScreenOnly: true,
                                         wait: 0.5, mustBeActive: true}}])",
        {});
  const auto opened = [&] { return The<Engine::Animator>("Door").InState("Opened"); };
  // One second before it looks and 0.5 of waiting make 1.5, so the checks at 1.45 and 1.55 stand
  // on either side.
  RunSeconds(1.45f);
  EXPECT_FALSE(opened());
  RunSeconds(0.1f);
  EXPECT_TRUE(opened());
  // Closing the door by hand shows whether the option is set again. If it were, the door would be
  // open half a second later.
  The<Engine::Animator>("Door").SetBool("Open", false);
  RunSeconds(0.5f);
  EXPECT_FALSE(opened());
}

TEST_F(Effects, AHiderLeavesAHiddenObjectHiddenAndTheOddsAreOutOfNine) {
  // Keeper is told to toggle a wall that is already hidden. With justHide it must not bring it
  // back.
  std::string objects =
      "[{name: Door}, {name: Wall, active: false},"
      " {name: Hider, Builder::HideShow: {go: Door, justHide: true, sound: false}},"
      " {name: Keeper, Builder::HideShow: {go: Wall, justHide: true, sound: false}}";
  // Forty of each make a wrong chance hard to miss: if odds of 9 still hid one in ten, all forty
  // would be shown only about 1.5 percent of the time.
  for (int i = 0; i < 40; ++i) {
    objects += fmt::format(
        ", {{name: Never {0}, Builder::RandomlyShow: {{oddsInTen: 0}}}},"
        " {{name: Always {0}, Builder::RandomlyShow: {{oddsInTen: 9}}}}",
        i);
  }
  Load(objects + "]");
  for (const char* hider : {"Hider", "Keeper"}) Object(hider).Send("Toggle");
  RunFrames(1);
  EXPECT_FALSE(Shown("Door") || Shown("Wall"));
  for (int i = 0; i < 40; ++i) {
    EXPECT_FALSE(Shown(fmt::format("Never {}", i)));
    EXPECT_TRUE(Shown(fmt::format("Always {}", i)));
  }
}

}  // namespace
