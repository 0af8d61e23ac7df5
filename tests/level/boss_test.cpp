/*
 * Plays the boss's attacks and checks when they hit, where his vehicle goes and what the runner
 * scores. Some tests stage the ready-made bosses in a level and trigger them by cues on the
 * ground; others build a small scene around a single Noid and call Trigger themselves. HitTimes
 * turns an attack into a list of moments that can be compared. Checks on movement often come in
 * pairs, just before and just after a mark, because the exact frame is not fixed.
 */
#include "level/boss/noid.h"
#include "level/interfaces.h"
#include "level/platforms/bounce.h"
#include "level/switches/receivers.h"
#include "models/level.h"
#include "support/heard.h"
#include "support/level_test.h"

namespace {

// The runner does nothing, and cannot be hurt for long: this notes when each attack reaches him.
class BossTest : public LevelTest {
 protected:
  std::vector<float> HitTimes(float seconds) {
    std::vector<float> times;
    const float start = Engine::Time().Now();
    while (Engine::Time().Now() - start < seconds) {
      RunFrames(1);
      // Puts the lives back to 3 after every frame, so a hit shows as a count below 3, and no
      // number of single hits can use them up.
      if (std::exchange(Runner().lives, 3) < 3) times.push_back(Engine::Time().Now() - start);
    }
    return times;
  }

  void Stage(const std::string& objects) {
    // The level's own ground is left out for one that reaches from -30000 to 32000, so there is
    // floor under him wherever a test goes.
    Play("[{use: ground, at: [-30000, 0], width: 62000}, " + objects + "]", {.ground = false});
  }
};

TEST_F(BossTest, EachScriptsAttacksArriveWhenLevelsExpectThem) {
  // Each act names a boss, the cues that play in turn, and the seconds at which the last cue's act
  // hits a runner who stands still.
  const std::tuple<std::string, std::vector<std::string>, std::vector<float>> acts[] = {
      {"baron-car", {"CruiseIn"}, {8.2f}},
      {"baron-car", {"CruiseOut", "Attack1"}, {6.2f, 9.2f, 12.2f, 15.2f, 18.2f}},
      {"baron-car", {"CruiseInChill", "SlamBreaks"}, {0.9f}},
      {"baron-chopper", {"HoverIn"}, {5.8f}},
      // The fly-by leaves his kill zone as it was: harmless on his own, armed both ways once he has
      // hovered away, as in the level.
      {"baron-chopper", {"HoverBackIn"}, {4.2f, 7.9f, 11.2f, 14.9f, 29.4f, 31.7f, 35, 37.5f, 41.2f}},
      {"baron-chopper",
       {"HoverIn", "HoverBackIn"},
       {3.9f, 7.3f, 10.9f, 14.3f, 16.9f, 22.2f, 29.4f, 31.7f, 35, 37.5f, 41.3f}},
      {"baron-ship",
       {"SpaceshipIn", "SpaceshipBackIn"},
       {4.7f, 12, 14.2f, 18.7f, 20.3f, 24.3f, 29.3f, 32.5f}},
  };
  for (const auto& [form, cues, times] : acts) {
    std::string objects = "{use: " + form + "}";
    for (size_t i = 0; i < cues.size(); ++i)
      objects += fmt::format(", {{use: baron-cue, at: [{}, 0], does: {}}}", 100 + i * 3000, cues[i]);
    Stage(objects);
    // Stops 30 short of the last cue's middle: with two cues at 100 and 3100 he halts at 3070. The
    // earlier cue has then been passed, and the timing begins at the last.
    RunTo(static_cast<float>(70 + (cues.size() - 1) * 3000));
    // Pointwise also compares the lengths, so one hit too many or too few fails as well.
    EXPECT_THAT(HitTimes(43), testing::Pointwise(testing::FloatNear(0.3f), times)) << cues.back();
  }
}

TEST_F(BossTest, HisMovesEndExactlyOnTheirMarksAndAReverseToTheStartResetsHim) {
  Load(R"([{name: Boss, children: [{name: Vehicle, children: [
             {name: Noid, Builder::Noid: {vehicle: Vehicle, laser: Laser, fire: Flame},
              children: [{name: Laser, active: false}, {name: Flame, active: false}]},
             {name: Smoke, active: false}]}]}])");
  // The hand-made scene has the parts the moves switch on and off, hidden at first, so Shown tells
  // when a move has turned one on.
  auto& noid = The<Builder::Noid>("Noid");
  const auto x = [&] { return Object("Vehicle").LocalPosition().x; };
  const auto act = [&](Builder::Noid::Behaviours behaviour) {
    noid.behaviour = behaviour;
    noid.Trigger();
  };
  // Becoming active already puts the vehicle at the start of its path, before any move is
  // triggered.
  EXPECT_EQ(Object("Vehicle").LocalPosition(), Engine::Vec3(-1460, 69.5f, 0));

  act(Builder::Noid::Behaviours::CruiseIn);
  // The move ends between 3.3 and 3.4 s, and it has to end on 200 itself, not a step beyond.
  RunSeconds(3.3f);
  EXPECT_LT(x(), 200);
  RunSeconds(0.1f);
  EXPECT_EQ(x(), 200);
  RunSeconds(3.9f);
  EXPECT_FALSE(Shown("Laser")) << "7.3 s: only the warning";
  RunSeconds(0.6f);
  EXPECT_TRUE(Shown("Laser"));

  // This starts 7.9 s after CruiseIn began, while the laser is still on; the laser must go off by
  // its own time although another move now runs.
  act(Builder::Noid::Behaviours::SlamBreaks);
  RunSeconds(0.6f);
  EXPECT_TRUE(Shown("Smoke"));
  EXPECT_FALSE(Shown("Laser")) << "8.5 s: the laser is over";
  // 1.2 s into the move he is still on his way back; 0.15 s later he has arrived and the smoke is
  // off.
  RunSeconds(0.6f);
  EXPECT_GT(x(), -1460);
  RunSeconds(0.15f);
  EXPECT_EQ(x(), -1460) << "⅔ s back to the start, where he is reset";
  EXPECT_FALSE(Shown("Smoke"));

  // A westward move to a point east of him puts him there at once.
  act(Builder::Noid::Behaviours::HoverIn);
  // The wait before the move lasts between 5.05 and 5.15 s, and the checks on either side catch
  // the jump.
  RunSeconds(5.05f);
  EXPECT_EQ(x(), -1460);
  RunSeconds(0.1f);
  EXPECT_EQ(x(), 1460);
}

// The ship's descent aims at its stop point on both axes, though it only moves down.
TEST_F(BossTest, TheShipComesDownStraightOntoItsStopPoint) {
  Load(R"([{name: Boss, children: [{name: Vehicle, children: [
             {name: Noid, Builder::Noid: {vehicle: Vehicle, startPosition: [-200, 600], stopPosition: [400, 100]}}]}]}])");
  auto& noid = The<Builder::Noid>("Noid");
  noid.behaviour = Builder::Noid::Behaviours::SpaceshipIn;
  noid.Trigger();
  RunFrames(1);
  // The stop point keeps its x of 400, although the vehicle stays at -200 all the way down.
  EXPECT_EQ(noid.VehicleStop(), Engine::Vec2(400, 100));
  RunSeconds(3.5f);
  EXPECT_EQ(Object("Vehicle").LocalPosition().x, -200);
  EXPECT_LE(Object("Vehicle").LocalPosition().y, 100);
}

// The ship starts to bob two seconds into its descent and laughs two seconds after that.
TEST_F(BossTest, TheShipsEntranceBobsAndLaughsOnItsBeats) {
  const Heard& heard = Heard::Listen();
  Load(R"([{name: Boss, children: [{name: Vehicle, children: [
             {name: Noid, Builder::Noid: {vehicle: Vehicle}, Builder::Bounce: {}}]}]}])");
  auto& noid = The<Builder::Noid>("Noid");
  noid.behaviour = Builder::Noid::Behaviours::SpaceshipIn;
  noid.Trigger();
  const auto& bouncey = The<Builder::Bounce>("Noid");
  // The seconds add up to 1.9, 2.1, 3.9 and 4.1, one check on either side of each beat.
  for (const auto& [seconds, bobbing, laughs] : {std::tuple(1.9f, false, 0), std::tuple(0.2f, true, 0),
                                                 std::tuple(1.8f, true, 0), std::tuple(0.2f, true, 1)}) {
    RunSeconds(seconds);
    EXPECT_EQ(bouncey.Enabled(), bobbing);
    EXPECT_EQ(heard.Count("Laugh"), laughs);
  }
  // Counted after the whole entrance, so a sound that started again on a later beat would show.
  EXPECT_EQ(heard.Count("BossEnter"), 1);
}

TEST_F(BossTest, ACueFindsAVillainWhoIsStillHiddenAndSkipsHisEntrance) {
  Stage(
      "{use: baron-ship, override: {Airspace: {active: false}}}, {use: baron-cue, at: [300, 0], does: "
      "SpaceshipOut}");
  // The part that holds him is switched off, so he has not made himself known to the manager. The
  // cue has to find him some other way.
  EXPECT_FALSE(Manager().noid);
  RunSeconds(2);
  EXPECT_EQ(Object("Vehicle").LocalPosition().x, -2060);
}

TEST_F(BossTest, TheTrainAttacksForAWhileAndLiftsOff) {
  Stage("{use: baron-train, at: [100, 0]}");
  // The count covers the whole 38 s, so attacks that went on after the train has left would raise
  // it.
  EXPECT_EQ(HitTimes(38).size(), 8u);
  EXPECT_GT(Object("Train").Position().y, 900);
}

// He throws nothing while he waits for the runner to appear.
TEST_F(BossTest, TheGiantsFiresLieInTheWayAndHeFallsAtHisStopPoint) {
  Stage("{use: baron-giant}, {use: baron-giant-end, at: [7000, 0], giant: Giant}");
  const float appears = Models::Level::Load(35).SpawnTime();
  // The wait below ends half a second before he appears, so the time read from the level must be
  // long enough for that to stay positive.
  ASSERT_GT(appears, 1);
  RunSeconds(appears - 0.5f);
  EXPECT_FALSE(Exists("Burning Marshmallow"));
  EXPECT_THAT(HitTimes(14), testing::Not(testing::IsEmpty()));
  EXPECT_FALSE(Runner().killing);
  // He has been taken off his parent by the time he falls.
  EXPECT_FALSE(Object("Giant").Parent());
}

TEST_F(BossTest, TheSwingTakesFourHitsAndDiesAtTheTouchAfter) {
  Stage("{use: baron-swing, at: [1500, 0], runner: Player}");
  // Keeps the swing from ending the run, since he has to touch it five times.
  Runner().godMode = true;
  // At most a minute of frames, so a swing that never dies fails the test instead of hanging it.
  for (int frame = 0; frame < 3600 && !Manager().LevelEnded(); ++frame) {
    const float ahead = (1500 - X()) * (Runner().MovingLeft() ? -1 : 1);
    // Jumps when the swing is 200 to 260 ahead in his running direction; otherwise one frame
    // passes.
    ahead > 200 && ahead < 260 && Runner().OnGround() ? Jump() : RunFrames(1);
    if (Shown("Finish")) break;
  }
  EXPECT_TRUE(Shown("Finish"));
  // Four hits at 100 and the last touch at 600 make 1000.
  EXPECT_EQ(Score(), 4 * 100 + 600);
}

// Each touch after the last hit finishes him again, and pays again.
TEST_F(BossTest, EveryTouchAfterTheSwingsLastHitStartsADeathOfItsOwn) {
  // The swing sets this trigger on its animator, so a bare animation that has it is enough.
  AddAnimation("swinging", "parameters: {Die: trigger}\nstates: {Rest: {loop: true}}");
  Stage(R"({name: Swing, at: [900, 0], BoxCollider: {size: [100, 300], offset: [0, 150], trigger: true},
            Animator: {animation: swinging}, SpriteRenderer: {sprite: boss/baron/head},
            Builder::NoidSwinging: {hits: 0, endPoint: Exit}}, {name: Exit, active: false})");
  RunTo(1100);
  // Puts him back in front of the swing for a second pass. With hits at 0 each pass is a finishing
  // touch, so the score is 2 * 600 = 1200.
  Runner().Object().SetX(500);
  RunTo(1100);
  RunSeconds(3);
  EXPECT_TRUE(Shown("Exit"));
  EXPECT_EQ(Score(), 2 * 600);
}

// Both counts run down from the values kept at start; a hit sends the next laser a full period away.
TEST_F(BossTest, TheSwingTurnsAndFiresOnItsOwnCountsAndAHitPutsOffTheLaser) {
  AddAnimation("swinging",
               "parameters: {Ready: trigger, Attack: trigger, Hit: trigger}\nstates: {Rest: {loop: true}}");
  Stage(R"({name: Swing, at: [3000, 0], BoxCollider: {size: [100, 300], offset: [0, 150], trigger: true},
            Animator: {animation: swinging}, SpriteRenderer: {sprite: boss/baron/head},
            Builder::NoidSwinging: {timing: 0.5, triggerTiming: 1}})");
  Heard& heard = Heard::Listen();
  RunFrames(1);
  // Looks the swing up by its class name and the interface, and Trigger then sets both counts
  // going.
  const auto swing = Builder::FindReceivers<Vantor::ITriggerable>(Object("Swing"), "NoidSwinging", {});
  ASSERT_EQ(swing.size(), 1u);
  swing[0]->Trigger();
  const auto turned = [&] { return Object("Swing").LocalScale().x < 0; };
  // The checks fall at 0.45, 0.55 and 1.05 s after the trigger: he turns at 0.5 and back at 1,
  // when the first laser fires as well.
  RunSeconds(0.45f);
  EXPECT_FALSE(turned());
  RunSeconds(0.1f);
  EXPECT_TRUE(turned());
  // Turning writes the whole scale, and its depth becomes 0.
  EXPECT_EQ(Object("Swing").LocalScale().z, 0);
  RunSeconds(0.5f);
  EXPECT_FALSE(turned());
  EXPECT_EQ(heard.Count("NoidLaser"), 1);
  // Now 1.95 s, just before the second laser; the next check at 2.05 s is just after it.
  RunSeconds(0.9f);
  EXPECT_EQ(heard.Count("NoidLaser"), 1);
  RunSeconds(0.1f);
  EXPECT_EQ(heard.Count("NoidLaser"), 2);

  // A hit 0.6 s into a period: the laser comes a full second later, not 0.4 s.
  RunSeconds(0.6f);
  // Sets the runner right on the swing for one hit. He is moved far off again afterwards, so that
  // no second touch disturbs the count.
  Runner().Object().SetPosition(Object("Swing").Position2D());
  RunFrames(2);
  EXPECT_EQ(Score(), 100);
  Runner().Object().SetX(0);
  // Without the hit the laser would have come during this wait.
  RunSeconds(0.9f);
  EXPECT_EQ(heard.Count("NoidLaser"), 2);
  RunSeconds(0.15f);
  EXPECT_EQ(heard.Count("NoidLaser"), 3);
}

// Each step writes the position the boss integrates, so whatever else moved the vehicle is undone, and the
// depth it had when he became active is kept.
TEST_F(BossTest, TheVehicleGoesWhereHisStepsAddUpTo) {
  Load(R"([{name: Boss, children: [{name: Vehicle, at: [0, 0, 40], children: [
             {name: Noid, Builder::Noid: {vehicle: Vehicle}}]}]}])");
  auto& noid = The<Builder::Noid>("Noid");
  // The start sets x and y and leaves the depth of 40 from the scene.
  EXPECT_EQ(Object("Vehicle").LocalPosition(), Engine::Vec3(-1460, 69.5f, 40));
  noid.behaviour = Builder::Noid::Behaviours::CruiseIn;
  noid.Trigger();
  RunSeconds(1);
  const Engine::Vec3 was = Object("Vehicle").LocalPosition();
  // Pushes the vehicle up by 100 and its depth to 0. One step later both are as before, while x
  // has gone on from where it was.
  Object("Vehicle").SetLocalPosition(Engine::Vec3(was.x, was.y + 100, 0));
  RunFrames(1);
  EXPECT_GT(Object("Vehicle").LocalPosition().x, was.x);
  EXPECT_EQ(Object("Vehicle").LocalPosition().y, 69.5f);
  EXPECT_EQ(Object("Vehicle").LocalPosition().z, 40);
}

TEST_F(BossTest, AShipThatSkipsItsEntranceStillStopsBobbingToLeave) {
  // The override gives him a Bounce, which would be running from the start. The cue goes straight
  // to leaving, so nothing but that move can switch it off.
  Stage(
      "{use: baron-ship, override: {Airspace/Vehicle/Noid: {Builder::Bounce: {}}}},"
      " {use: baron-cue, at: [300, 0], does: SpaceshipOut}");
  RunTo(400);
  EXPECT_FALSE(The<Builder::Bounce>("Noid").Enabled());
}

}  // namespace
