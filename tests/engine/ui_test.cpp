/*
 * Builds canvases from short scene texts and works them with pointers, keys and taps by name, then
 * checks the layout, the events sent and which elements can be reached. Buttons report through a
 * handler that collects their events, and TakeEvents hands over what has gathered since the last
 * call. Point and Strike put in their input and then run one frame, because the input is acted on
 * in a frame. Tap and BoundsOf answer at once, without one.
 */
#include "engine/base/application.h"
#include "engine/render/draw_list.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/element.h"
#include "engine/ui/screens.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/touches.h"
#include "support/scene_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = PointerEvent::Kind;
using Tap = TouchRouter::TapResult;

// A pixel is a unit here, unless a test changes the screen.
class UiTest : public SceneTest {
 protected:
  UiTest() {
    Input().screenSize = {1920, 1080};
    Screens().gameEventHandler = [this](const std::string& event) { events.push_back(event); };
    Screens().knowsEvent = nullptr;  // These buttons send events of their own.
  }

  // Wraps the children in a canvas named Screen and loads that as a new scene; an empty text gives
  // an empty canvas.
  void Show(const std::string& children) {
    Load("[{name: Screen, Canvas: {}, children: [" + children + "]}]");
  }

  // From the middle of the screen.
  void Point(Kind kind, Vec2 at, int pointer = 0) {
    // Canvas input counts from the corner of the screen, so half the screen size is added to the
    // given point.
    Input().ReportPointer({kind, pointer, at + Input().screenSize / 2.0f});
    RunFrames(1);
  }

  void Strike(Key key) {
    // Press and release are both reported before the frame runs; that frame still sees the key as
    // pressed.
    Input().ReportKey(key, true);
    Input().ReportKey(key, false);
    RunFrames(1);
  }

  // Lays everything out anew, so a change made just before the call already counts. An object
  // without a placement, such as a hidden one, gives an empty Rect.
  Rect BoundsOf(std::string_view name) {
    const auto placements = Canvas::LayOutAll(Input().screenSize);
    const auto found = std::ranges::find(placements, &Object(name), &Placement::object);
    return found == placements.end() ? Rect() : found->Bounds();
  }

  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

  std::vector<std::string> events;
};

TEST_F(UiTest, BoxesKeepToTheirAnchorsOnEveryScreen) {
  // A size of -200 along a stretched side means the screen's width less 200, which leaves a margin
  // of 100 at either end. Corner measures 40 by 20 at scale 2, hence 80 by 40.
  Show(R"({name: Corner, at: [-100, -50], scale: 2, Box: {size: [40, 20], anchor: TopRight}},
          {name: Strip, Box: {size: [-200, 100], anchor: Bottom, pivot: Bottom}})");
  const struct {
    // The unit is the smaller of width / 1920 and height / 1080. For 960x720 those are 0.5 and
    // 0.67, for 1200x540 they are 0.625 and 0.5, so both give 0.5.
    Vec2 screen;
    float pixelsPerUnit;
  } cases[] = {{{960, 720}, 0.5f}, {{1920, 1080}, 1}, {{1200, 540}, 0.5f}};
  for (const auto& [screen, unit] : cases) {
    Input().screenSize = screen;
    EXPECT_EQ(BoundsOf("Corner").Centre(), screen - Vec2(100, 50) * unit);
    EXPECT_EQ(BoundsOf("Corner").Size(), Vec2(80, 40) * unit);
    EXPECT_EQ(BoundsOf("Strip").min, Vec2(100, 0) * unit);
    EXPECT_EQ(BoundsOf("Strip").max, Vec2(screen.x - 100 * unit, 100 * unit));
  }
}

TEST_F(UiTest, ALayoutClosesUpOverHiddenChildren) {
  Show(R"({name: Grid, Layout: {columns: 2, gap: [10, 20], align: TopLeft},
           children: [{repeat: 4, name: "Cell $i", Box: {size: [100, 50]}}]})");
  // Two columns of 100 with a gap of 10 make 210; two rows of 50 with a gap of 20 make 120.
  EXPECT_EQ(BoundsOf("Grid").Size(), Vec2(210, 120));
  const Rect second = BoundsOf("Cell 1"), third = BoundsOf("Cell 2");
  EXPECT_EQ(second.min - third.min, Vec2(110, 70));
  // With Cell 1 hidden, the cells after it each move up one place: Cell 2 to the top right, Cell 3
  // to the bottom left.
  Object("Cell 1").SetActive(false);
  EXPECT_EQ(BoundsOf("Cell 2").min, second.min);
  EXPECT_EQ(BoundsOf("Cell 3").min, third.min);
}

TEST_F(UiTest, AButtonClicksOnlyWhenLetGoOnIt) {
  Show("{use: ui/button, name: Go, event: Go}");
  Point(Kind::Down, {0, 0});
  EXPECT_TRUE(The<Button>("Go").Pressed());
  Point(Kind::Up, {600, 0});
  EXPECT_FALSE(The<Button>("Go").Pressed());
  EXPECT_THAT(TakeEvents(), IsEmpty());

  // On the rim, which draws back as it is pressed.
  Point(Kind::Down, {209, 0});
  Point(Kind::Up, {209, 0});
  EXPECT_THAT(TakeEvents(), ElementsAre("Go"));

  Point(Kind::Down, {0, 0});
  // Switching the button off drops the press, so the finger that lifts after it is back does not
  // click.
  Object("Go").SetActive(false);
  Object("Go").SetActive(true);
  Point(Kind::Up, {0, 0});
  EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(UiTest, EachFingerHasItsOwnButtonFromTheMomentItLands) {
  Show(R"({use: ui/label, name: Note}, {use: ui/button, name: Left, at: [-500, 0], event: Left},
          {use: ui/button, name: Right, at: [500, 0], event: Right,
           Button: {onDown: [{on: Note, call: SetText, with: touched}]}})");
  // The pointer numbers keep the two presses apart. Right calls SetText as it is touched, but its
  // event waits for the release, so the events come in the order of lifting.
  Point(Kind::Down, {-500, 0}, 1);
  Point(Kind::Down, {500, 0}, 2);
  EXPECT_EQ(The<Text>("Note").text, "touched");
  Point(Kind::Up, {500, 0}, 2);
  EXPECT_TRUE(The<Button>("Left").Pressed());
  Point(Kind::Up, {-500, 0}, 1);
  EXPECT_THAT(TakeEvents(), ElementsAre("Right", "Left"));
}

TEST_F(UiTest, WhatCoversAButtonKeepsTapsAndKeysFromIt) {
  Show(R"({use: ui/button, name: Under, event: Under, key: Escape}, {use: ui/label, text: no obstacle},
          {use: ui/modal, name: Ask, children: [{use: ui/button, name: Over, at: [0, 300], event: Over, key: Escape}]})");
  // The modal is not up yet, so Over cannot be tapped. The label lies over Under as well but does
  // not block it.
  EXPECT_EQ(Touches().Tap("Over"), Tap::Hidden);
  EXPECT_EQ(Touches().Tap("Under"), Tap::Tapped);
  EXPECT_THAT(TakeEvents(), ElementsAre("Under"));

  Screens().Show("Ask");
  EXPECT_THAT(Touches().ReachableNames(), ElementsAre("Over"));
  EXPECT_EQ(Touches().Tap("Under"), Tap::Covered);
  // Both buttons answer to Escape, and the covered one must stay silent. The button that answers
  // also uses up the press.
  Strike(Key::Escape);
  EXPECT_THAT(TakeEvents(), ElementsAre("Over"));
  EXPECT_FALSE(Input().Pressed(Key::Escape)) << "a script would answer the same press again";

  Screens().Hide("Ask");
  EXPECT_THAT(Touches().ReachableNames(), ElementsAre("Under"));
}

TEST_F(UiTest, AKeyWaitsOutItsButtonsDelay) {
  Show("{use: ui/button, event: Next, key: Return, Button: {keyDelay: 0.5}}");
  // This press falls within the first half second and is dropped, not kept for later: after the
  // wait a second press gives a single event.
  Strike(Key::Return);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  RunSeconds(0.5f);
  Strike(Key::Return);
  EXPECT_THAT(TakeEvents(), ElementsAre("Next"));
}

TEST_F(UiTest, ElementsComeAndGoWhileTimeStandsStill) {
  Show("{name: Frame, children: [{name: Page, active: false, Element: {}}]}");
  // With the time scale at 0, the animations can finish only if they do not run on scaled time.
  Time().SetScale(0);
  int departures = 0;
  The<Element>("Page").outAnimationFinished.push_back([&] { ++departures; });
  // A name that matches nothing adds nothing to the visible elements.
  Screens().Show("No Such Page");
  Screens().ShowNow("Page");
  EXPECT_THAT(Screens().VisibleNames(), ElementsAre("Page"));

  // Hiding counts at once for IsVisible, while the object stays active until its way out is over.
  Screens().Hide("Page");
  RunFrames(3);
  EXPECT_TRUE(Shown("Page"));
  EXPECT_FALSE(Screens().IsVisible("Page"));
  // Showing it again breaks off the departure, so the callback for a finished one must not run.
  Screens().Show("Page");
  RunFrames(30);
  EXPECT_TRUE(Screens().IsVisible("Page"));
  EXPECT_EQ(departures, 0);

  Screens().Hide("Page");
  RunFrames(30);
  EXPECT_FALSE(Shown("Page"));
  EXPECT_EQ(departures, 1);

  // The parent is switched off while the page is still leaving. The departure has to be settled
  // then, or the page would be active again with its parent.
  Screens().ShowNow("Page");
  Screens().Hide("Page");
  Object("Frame").SetActive(false);
  Object("Frame").SetActive(true);
  EXPECT_FALSE(Shown("Page")) << "it came back with its parent";
}

TEST_F(UiTest, ASliderFollowsTheFingerBeyondItsEnds) {
  Show(R"({use: ui/label, name: Note},
          {use: ui/slider, name: Fader, width: 400, calls: [{on: Note, call: SetText}]})");
  // The slider is 400 wide and centred, so it runs from -200 to 200, and -100 lies a quarter of
  // the way along.
  Point(Kind::Down, {-100, 0});
  EXPECT_EQ(The<Text>("Note").text, "0.25");
  // The finger is now far to the right and above the slider. It still holds the knob, and the
  // value stops at 1.
  Point(Kind::Move, {700, 300});
  EXPECT_EQ(The<Slider>("Fader").Value(), 1);
  EXPECT_EQ(BoundsOf("Knob").Centre().x, BoundsOf("Fader").max.x);
}

TEST_F(UiTest, AnOpenListLiesOverLaterButtonsUntilAChoiceIsMade) {
  Show(R"({use: ui/dropdown, name: Size, options: [Small, Large], calls: [{on: Note, call: SetText}]},
          {use: ui/button, name: Below, at: [0, -150]}, {use: ui/label, name: Note})");
  Touches().Tap("Size");
  EXPECT_EQ(Touches().Tap("Below"), Tap::Covered);
  EXPECT_EQ(Touches().Tap("Large"), Tap::Tapped);
  EXPECT_EQ(The<Text>("Size/Choice").text, "Large");
  // The call passes the index of the choice, counted from 0, not its text.
  EXPECT_EQ(The<Text>("Note").text, "1");
  EXPECT_THAT(Touches().ReachableNames(), ElementsAre("Size", "Below"));
  // With two options the highest index is 1, so 7 cannot become the value.
  The<Dropdown>("Size").SetValue(7);
  EXPECT_EQ(The<Dropdown>("Size").Value(), 1);
}

TEST_F(UiTest, DraggingAScrollViewMovesItsRowsAndClicksNone) {
  // The rows are 120 high without gaps, so the view of 240 shows two of the five.
  Show(R"({use: ui/scroll-view, name: List, size: [420, 240], gap: [0, 0],
           rows: [{use: ui/button, repeat: 5, name: "Row $i", event: "Row $i"}]})");
  EXPECT_THAT(Touches().ReachableNames(), ElementsAre("Row 0", "Row 1"));
  Point(Kind::Down, {0, -60});
  // A drag of 120 is one row's height and brings up the next row.
  Point(Kind::Move, {0, 60});
  EXPECT_THAT(Touches().ReachableNames(), ElementsAre("Row 1", "Row 2"));
  // The drag stops at the end of the rows: 5 * 120 - 240 = 360, which is three rows.
  Point(Kind::Move, {90, 2000});
  Point(Kind::Up, {0, 60});
  EXPECT_THAT(Touches().ReachableNames(), ElementsAre("Row 3", "Row 4"));
  EXPECT_THAT(TakeEvents(), IsEmpty());

  DrawList picture({1920, 1080});
  The<Canvas>("Screen").Draw(picture);
  // Without any items the loop below would pass without checking anything.
  ASSERT_FALSE(picture.items.empty());
  for (const auto& item : picture.items) {
    EXPECT_EQ(std::visit([](const auto& drawn) { return drawn.clip.Size(); }, item), Vec2(420, 240));
  }
}

TEST_F(UiTest, NoticesShowInTurnAndOutlastTheScene) {
  Notices().Post("The save is damaged.");
  Notices().Post("The disk is full.");
  // The first notice is put up here, before the scene is replaced, so it has to survive the load.
  RunFrames(1);
  Show("");
  EXPECT_EQ(The<Text>("Notice").text, "The save is damaged.");
  EXPECT_EQ(Touches().Tap("Dismiss Notice"), Tap::Tapped);
  RunFrames(2);
  EXPECT_EQ(The<Text>("Notice").text, "The disk is full.");
  // Ten seconds' worth of frames with game time at a halt: the notice must leave by a clock of its
  // own, without being dismissed.
  Time().SetScale(0);
  RunFrames(10 * FRAME_RATE);
  EXPECT_FALSE(Exists("Notice"));
}

}  // namespace
}  // namespace Engine
