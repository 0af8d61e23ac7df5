/*
 * Drives scenes of probes, which write what happens to them into a journal, and compares that
 * journal, the logged errors and the update counts with what a given number of frames should
 * bring. The cases cover waking and destruction, the clock, key presses, routines, calls by name
 * and reparenting. Taking the journal or the errors empties them, so each check sees what came
 * since the last one. Sixty frames make one second at normal speed.
 */
#include "engine/input/input.h"
#include "support/probe.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using LifeCycle = ProbeTest;
using Routines = ProbeTest;
using Transforms = SceneTest;

class EarlyProbe final : public Probe {
 public:
  // The lower order puts this class ahead of plain probes, so C wakes first although it stands
  // last in the scene.
  static void Describe(Schema<EarlyProbe>& schema) { schema.Inherit<Probe>().Order(-1); }
};

// Notes before it waits, so the first tick comes as soon as the routine runs. It never ends by
// itself.
Routine NoteEvery(Probe& probe, float seconds) {
  for (;;) {
    probe.Note("tick");
    co_await Seconds(seconds);
  }
}

TEST_F(LifeCycle, AllWakeBeforeAnyStartsInClassThenSceneOrder) {
  Register<EarlyProbe>("EarlyProbe");
  Load(R"([{name: A, Probe: {}, children: [{name: B, Probe: {}}]}, {name: Off, active: false, Probe: {}},
           {name: C, EarlyProbe: {}}])");
  EXPECT_THAT(TakeJournal(), ElementsAre("C wake", "A wake", "B wake", "C start", "A start", "B start"));

  // Waking happens inside SetActive, while the start waits for the next frame and comes before
  // that frame's update.
  Object("Off").SetActive(true);
  EXPECT_THAT(TakeJournal(), ElementsAre("Off wake"));
  RunFrames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("Off start"));
  EXPECT_EQ(The<Probe>("Off").updates, 1);
}

TEST_F(LifeCycle, ACopyWakesAtOnceAndIsDestroyedAtTheEndOfAFrame) {
  AddTemplate("thing", "{name: Copy, Probe: {}}");
  const Ref<SceneObject> copy = Scenes().Instantiate("thing", Vec2(3, 4));
  EXPECT_THAT(TakeJournal(), ElementsAre("Copy wake"));
  // Half a second is 30 frames: after 29 the copy is still there, and the 30th takes it and
  // empties the reference.
  copy->Destroy(0.5f);
  RunFrames(29);
  EXPECT_EQ(copy->Position2D(), Vec2(3, 4));
  RunFrames(1);
  EXPECT_FALSE(copy);
  EXPECT_THAT(TakeJournal(), ElementsAre("Copy start", "Copy destroy"));
}

TEST_F(LifeCycle, UsingWhatIsGoneIsLoggedWithThePathAndTheFrameGoesOn) {
  Prepare("[{name: A, children: [{name: B, Probe: {link: Gone}}]}, {name: Gone}, {name: C, Probe: {}}]");
  Object("Gone").Destroy();
  RunFrames(1);
  // The link still names the destroyed object, so using it fails in the middle of B's update. C
  // comes later in the scene and must still get its update in that frame.
  The<Probe>("B").onUpdate = [&] { The<Probe>("B").link->SetActive(false); };
  RunFrames(1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("A/B: ")));
  EXPECT_EQ(The<Probe>("C").updates, 2);
}

TEST_F(LifeCycle, OnlyKeptObjectsSurviveALoadAndABrokenSceneLoadsNothing) {
  Prepare("[{name: Kept, Probe: {}}, {name: Lost, Probe: {}}]");
  Object("Kept").KeepAcrossScenes();
  // The misspelt component makes the whole load fail before the current scene is touched, so Lost
  // is still there.
  Load("[{name: Broken, Prob: {}}]", "broken");
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_TRUE(Exists("Lost"));
  Load("[{name: New}]", "next");
  EXPECT_THAT(TakeJournal(), ElementsAre("Lost destroy"));
  EXPECT_TRUE(Exists("Kept"));
}

TEST_F(LifeCycle, TheTimeScaleChangesHowOftenStepsRun) {
  // Steps follow scaled time and updates follow frames. At 1.5, sixty frames cover 1.5 s and give
  // 90 steps; at 0.00001 they cover far less than one step and give none.
  for (const auto& [scale, steps] : {std::pair{1.0f, 60}, {1.5f, 90}, {0.5f, 30}, {0.00001f, 0}, {0.0f, 0}}) {
    Time().SetScale(scale);
    Prepare("[{name: A, Probe: {}}]");
    RunFrames(60);
    EXPECT_EQ(The<Probe>("A").steps, steps);
    EXPECT_EQ(The<Probe>("A").updates, 60);
    EXPECT_FLOAT_EQ(Time().Now(), scale);
  }
}

TEST_F(LifeCycle, APressShorterThanAFrameIsSeenForOne) {
  Input().ReportKey(Key::Space, true);
  Input().ReportKey(Key::Space, false);
  RunFrames(1);
  EXPECT_TRUE(Input().Pressed(Key::Space) && Input().Held(Key::Space));
  RunFrames(1);
  EXPECT_FALSE(Input().Pressed(Key::Space) || Input().Held(Key::Space));
}

TEST_F(Routines, GoOnWhileDisabledAndEndForGoodWhenDeactivated) {
  Prepare("[{name: A, Probe: {}}]");
  Probe& probe = The<Probe>("A");
  // 0.3 s is 18 frames. The first tick falls in Run itself, so 17 frames add nothing and the 18th
  // brings the second.
  probe.Run(NoteEvery(probe, 0.3f));
  probe.SetEnabled(false);
  RunFrames(17);
  EXPECT_EQ(TakeJournal().size(), 1u);
  RunFrames(1);
  EXPECT_EQ(TakeJournal().size(), 1u);
  EXPECT_EQ(probe.updates, 0);

  Object("A").SetActive(false);
  Object("A").SetActive(true);
  RunFrames(60);
  EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(Routines, OneThatStopsItselfFinishesItsCallAndAnInnerFailureIsLogged) {
  Prepare("[{name: A, Probe: {}}]");
  Probe& probe = The<Probe>("A");
  const auto stopping = [](Probe& owner) -> Routine {
    co_await Seconds(0);
    // Stopping takes effect at the next co_await: the note after it is still written, the one
    // beyond NextFrame is not.
    owner.StopRoutines();
    owner.Note("still here");
    co_await NextFrame();
    owner.Note("too far");
  };
  probe.Run(stopping(probe));
  RunFrames(5);
  EXPECT_THAT(TakeJournal(), ElementsAre("A still here"));

  const auto outer = []() -> Routine {
    // The exception passes from the awaited routine into the outer one, which ends with it, and is
    // logged once under the probe's path.
    co_await []() -> Routine {
      co_await NextFrame();
      throw std::runtime_error("inner");
    }();
  };
  const RoutineHandle handle = probe.Run(outer());
  RunFrames(1);
  EXPECT_THAT(TakeErrors(), ElementsAre("A: inner"));
  EXPECT_FALSE(handle.Running());
}

TEST_F(Routines, CallsByNameComeAtOnceLaterAndRepeatedly) {
  Prepare("[{name: A, Probe: {action: {on: B, call: Note, with: hello}}}, {name: B, Probe: {}}]");
  Probe& probe = The<Probe>("A");
  probe.action();
  // First after 0.5 s, then every 0.25 s: pings at 0.5, 0.75 and 1 s, three before the calls are
  // cancelled.
  probe.CallEvery("Ping", 0.5f, 0.25f);
  RunSeconds(1);
  probe.CancelCalls("Ping");
  RunSeconds(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("B hello", "A ping", "A ping", "A ping"));
}

TEST_F(Transforms, ReparentingKeepsThePoseUnderAMirroredFlatParent) {
  Load(
      "[{name: Parent, at: [100, 50], angle: 90, scale: [-2, 2, 0]}, {name: Child, at: [0.1, 7], angle: "
      "30}]");
  SceneObject& child = Object("Child");
  // The parent's depth scale of 0 cannot be inverted, and its negative x scale mirrors the child,
  // yet position, angle and flat scale have to come out as they were.
  child.SetParent(Object("Parent"));
  EXPECT_EQ(child.Position2D(), Vec2(0.1f, 7));
  EXPECT_NEAR(child.Angle(), 30, 1e-3);
  EXPECT_EQ(Vec2(child.Scale()), Vec2(1, 1));
  Object("Parent").Move({10, 0});
  EXPECT_NEAR(glm::distance(child.Position(), Vec3(10.1f, 7, 0)), 0, 1e-3);
}

}  // namespace
}  // namespace Engine
