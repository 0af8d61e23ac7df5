/*
 * Puts enemies in the runner's path and checks who is hurt, who dies and what is heard. Approach
 * runs until the enemy is a given distance ahead, Make then performs one move, and the results are
 * read from lives, kills, sounds and saved preferences. A table of meetings drives one shared
 * test, and the cases that need their own timing or steering follow as separate tests. Enemies
 * that attack over time are met by a loop that reacts frame by frame, as a player would.
 */
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/preferences.h"
#include "level/enemies/jump_on_head.h"
#include "level/enemies/killable.h"
#include "support/heard.h"
#include "support/level_test.h"

namespace {

enum class Move { None, Jump, Slide, DiveBomb };

class EnemiesTest : public LevelTest {
 protected:
  static int Kills() { return Manager().currentLevel.kills; }
  static int LivesLost() { return Vantor::Player::FULL_LIVES - Runner().lives; }

  // The first enemy found is the one meant, so tests that use this, directly or through Approach,
  // put a single enemy in the scene.
  static Engine::SceneObject& Foe() { return *Engine::Scenes().FindAllTagged(Tags::ENEMY).at(0); }
  // The gap is the enemy's x minus the runner's, so it shrinks as he runs. A failed assertion
  // leaves only this helper, and the calling test goes on.
  void Approach(float gap) {
    ASSERT_TRUE(RunUntil([&] { return Foe().Position().x - X() <= gap; }));
  }

  void Make(Move move) {
    if (move == Move::Slide) Slide();
    if (move == Move::Jump || move == Move::DiveBomb) Jump();
    if (move != Move::DiveBomb) return;
    // A dive bomb needs height first, so it begins with the jump above. 18 frames later comes the
    // kick, and 4 after that the dive.
    RunFrames(18);
    Runner().DoKick();
    RunFrames(4);
    Runner().DiveBomb();
  }
};

// One row of the table: the enemy with its settings, the move to make, how far ahead the enemy is
// when it is made, and what must come of it.
struct Meeting {
  const char* name;
  const char* enemy;
  Move move;
  float gap;
  // Without one the enemy survives.
  const char* deathSound;
  int livesLost;
};

class EnemyMeetingTest : public EnemiesTest, public testing::WithParamInterface<Meeting> {};

TEST_P(EnemyMeetingTest, EndsAsThePlayerExpects) {
  const Meeting& meeting = GetParam();
  const Heard& heard = Heard::Listen();
  Play(fmt::format("[{{at: [2400, 0], use: {}}}]", meeting.enemy));
  // The reference is taken while the enemy is alive. It turns false once the object is destroyed,
  // which is how the kill is recognised below.
  const Engine::Ref<Engine::SceneObject> foe = Foe();
  Approach(meeting.gap);
  Make(meeting.move);
  RunSeconds(2);

  EXPECT_EQ(LivesLost(), meeting.livesLost);
  EXPECT_EQ(static_cast<bool>(foe), !meeting.deathSound);
  // Learnt by the kills that score as slides, however they were made.
  const bool scoredAsSlide = meeting.deathSound && std::string_view(meeting.deathSound) == "Slide Kill";
  // The sound decides, not the move: sliding into a stompable enemy gives "Head Kill" and must
  // leave this preference unset.
  EXPECT_EQ(Engine::Prefs().Has(Prefs::DID_SLIDE_KILL), scoredAsSlide);
  if (meeting.deathSound) {
    EXPECT_EQ(heard.Count(meeting.deathSound), 1);
  }
}

// Rows are best read in pairs, in which one change turns the outcome: a jump on spikes costs a
// life where a dive kills, and a boomer met at another phase dies instead of hurting him. The gaps
// are tuned to each enemy's speed and reach, so a change to either can call for a new gap.
const Meeting MEETINGS[] = {
    {"RunInto", "telly", Move::None, 300, nullptr, 1},
    {"Stomp", "telly, speed: 0", Move::Jump, 420, "Head Kill", 0},
    {"SlideIntoAStompableScoresAsAStomp", "telly", Move::Slide, 250, "Head Kill", 0},
    {"StompOnSpikes", "floppy, speed: 0", Move::Jump, 420, nullptr, 1},
    {"SlideIntoSpiked", "floppy", Move::Slide, 250, "Slide Kill", 0},
    {"DiveOnSpikes", "floppy, speed: 0", Move::DiveBomb, 290, "Dive", 0},
    {"SlideIntoTall", "mall-bot", Move::Slide, 250, "Slide Kill", 0},
    {"SlideIntoTheBlast", "boomer", Move::Slide, 250, nullptr, 1},
    {"SlideIntoTheDance", "boomer, phase: 0.4", Move::Slide, 250, "Head Kill", 0},
    {"StompACharger", "roller", Move::Jump, 690, "Head Kill", 0},
    {"StompASplitter", "bit-bug", Move::Jump, 570, "Head Kill", 0},
    {"TouchAGift", "goodie-bag, reward: token", Move::None, 300, "Collect PowerUp", 0},
    {"SlideUnderAGull", "gull", Move::Slide, 330, nullptr, 0},
    {"RunIntoAGull", "gull", Move::None, 330, nullptr, 1},
    {"RunUnderAHop", "bouncer", Move::None, 300, nullptr, 0},
    {"SlideIntoTheUnkillable", "buffer", Move::Slide, 250, nullptr, 1},
    {"JumpTheUnkillable", "buffer", Move::Jump, 280, nullptr, 0},
    {"RunIntoAPopUp", "bin-lurker", Move::None, 300, nullptr, 1},
    {"JumpAPopUp", "killjoy", Move::Jump, 240, nullptr, 0},
    {"RunOverAHiddenPopUp", "grave-hand, hidden: 4", Move::None, 300, nullptr, 0},
    {"StompAThrower", "punk, every: 9", Move::Jump, 440, "Kill", 0},
    {"RunIntoARecord", "punk", Move::None, 200, nullptr, 1},
    {"ButtAFlier", "tape-bat", Move::Jump, 150, "KillPac", 0},
    {"RunIntoFire", "fire-bat", Move::None, 300, nullptr, 1},
};

// The row's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cast, EnemyMeetingTest, testing::ValuesIn(MEETINGS),
                         [](const auto& test) { return test.param.name; });

TEST_F(EnemiesTest, ADiveBombKillBouncesTheRunnerIntoAStreak) {
  Play("[{use: telly, at: [1400, 0], speed: 0}]");
  Approach(290);
  Make(Move::DiveBomb);
  ASSERT_TRUE(RunUntil([] { return Kills() == 1; }, 1));
  EXPECT_TRUE(Runner().diveBombStreak);
  // Running alone keeps him near the ground, so a height above 250 after the kill can only come
  // from the bounce.
  EXPECT_TRUE(RunUntil([] { return Y() > 250; }, 1));
}

TEST_F(EnemiesTest, ATieGoesAgainstThePlayer) {
  Play("[{use: telly, at: [900, 0], speed: 0}]");
  const auto doomAsHeTouches = [&] {
    // The landing is reported in the same step in which the enemy's touch has named it as the
    // killer, so both outcomes are pending at once. The touch must win: a life is lost and no kill
    // is counted.
    if (Runner().killer == "Telly")
      The<Builder::Killable>("Telly").LandedOnHead(Engine::Time().Now(), true, true);
  };
  // Contacts are delivered by then, and not yet judged.
  Engine::Scenes().Subscribe(Engine::Phase::PhysicsStep, doomAsHeTouches);
  RunTo(1000);
  EXPECT_EQ(LivesLost(), 1);
  EXPECT_EQ(Kills(), 0);
}

TEST_F(EnemiesTest, AShotKillsAndIsSpent) {
  Play(R"([{use: floppy, at: [1200, 0]},
           {name: Shot, tag: Bullet, at: [1000, 40], CircleCollider: {trigger: true}}])");
  // The move takes the shot from 1000 to 1150, up against the enemy at 1200, and a few frames let
  // the contact be delivered.
  Object("Shot").Move({150, 0});
  RunFrames(3);
  EXPECT_EQ(Kills(), 1);
  EXPECT_FALSE(Exists("Shot"));
}

TEST_F(EnemiesTest, AnEarthquakeFellsOnlyThoseInView) {
  Play("[{use: telly, at: [1100, 0]}, {use: telly, name: Far, at: [4000, 0]}]");
  Manager().Earthquake(0.3f);
  // The kill comes late, between 0.4 and 0.6 seconds after the call. The far enemy must not even
  // have begun to die by then.
  RunSeconds(0.4f);
  EXPECT_EQ(Kills(), 0);
  RunSeconds(0.2f);
  EXPECT_EQ(Kills(), 1);
  EXPECT_FALSE(The<Builder::Killable>("Far").dieing);
}

// Its body is harmless from then on, and its head is still there to stomp.
TEST_F(EnemiesTest, AStompEnemyThatHasHurtTheRunnerLeavesHimRunningAndCanStillBeStomped) {
  Play("[{use: punk, at: [900, 0], every: 99}]");
  RunTo(1100);
  EXPECT_EQ(LivesLost(), 1);
  RunSeconds(2);
  EXPECT_FALSE(The<Engine::Collider>("Punk").Enabled());
  // He is put back behind the enemy, so that the same one can be approached a second time.
  Runner().Object().SetX(-300);
  Approach(440);
  Jump();
  EXPECT_TRUE(RunUntil([&] { return The<Vantor::JumpOnHead>("Punk").killedEm; }, 1));
}

// Its speeds are set as it starts, unless it is stopped then; a scene may give it a speed of its own.
TEST_F(EnemiesTest, APatrolThatStartsStoppedStandsStillWhenStartedUnlessItsSceneGaveItASpeed) {
  // Each text leaves its braces open, because the format below adds the shared limits and closes
  // them. The number is the lowest x expected: 900 means that it never moves, and 800 is the start
  // plus minX.
  const std::pair<std::string, float> patrols[] = {
      {"Builder::Movement: {stop: true", 900},
      {"Vantor::EnemyPatrol2D: {stop: true", 900},
      {"Vantor::EnemyPatrol2D: {stop: true, velocity: 300", 800}};
  for (const auto& [patrol, least] : patrols) {
    Play(fmt::format("[{{name: Guard, at: [900, 600], {}, minX: -100, maxX: 200, speed: 300}}}}]", patrol));
    RunSeconds(1);
    Engine::SceneObject& guard = Object("Guard");
    ASSERT_EQ(guard.Position().x, 900);

    guard.Send("StartMovement");
    float lowest = 900, highest = 900;
    // Three seconds at 300 cover 900 units, more than the 600 of a full round between 800 and
    // 1100, so both ends are reached.
    for (int frame = 0; frame < 180; ++frame) {
      RunFrames(1);
      lowest = std::min(lowest, guard.Position().x);
      highest = std::max(highest, guard.Position().x);
    }
    EXPECT_NEAR(lowest, least, 6) << patrol;
    EXPECT_NEAR(highest, least == 900 ? 900 : 1100, 6) << patrol;
  }
}

TEST_F(EnemiesTest, AGhoulThatIsOnlyJumpedCatchesUp) {
  Play("[{use: ghoul, at: [1400, 0]}]");
  Approach(240);
  Jump();
  // The jump clears the ghoul at first. The life is lost only later, when it comes at him again.
  RunSeconds(1.5f);
  EXPECT_EQ(LivesLost(), 0);
  EXPECT_TRUE(RunUntil([] { return LivesLost() == 1; }, 4));
}

TEST_F(EnemiesTest, TheSaucerMinesThePathInFairWarningAndLeaves) {
  Play("[{use: saucer, at: [600, 0]}]");
  int jumps = 0;
  for (int frame = 0; frame < 11 * 60; ++frame) {
    for (const auto& mine : Engine::Scenes().FindAllTagged(Tags::PROJECTILE)) {
      const float gap = mine->Position().x - X();
      // A mine within 420 of the runner must already be down, below 40, so that he has time to see
      // it and jump.
      EXPECT_TRUE(gap > 420 || mine->Position().y < 40) << "a mine is still falling " << gap << " ahead";
      // He jumps when a mine is 200 to 250 ahead, and only from a run, so the several frames he
      // spends in that window don't each count as a jump.
      if (gap < 200 || gap > 250 || !Runner().IsRunning()) continue;
      Jump();
      ++jumps;
    }
    RunFrames(1);
  }
  // Without this the test would also pass if no mines came at all.
  EXPECT_GE(jumps, 4);
  EXPECT_EQ(LivesLost(), 0);
  EXPECT_FALSE(Shown("Craft"));
}

TEST_F(EnemiesTest, TheSpyCamKeepsAheadAndItsShotsCanBeSlidUnder) {
  for (const bool slides : {true, false}) {
    Play("[{use: spy-cam, at: [1600, 0]}]");
    // The loop ends at the first life lost, so the run without slides stops at exactly one.
    for (int frame = 0; frame < 10 * 60 && LivesLost() == 0; ++frame) {
      const auto shots = Engine::Scenes().FindAllTagged(Tags::PROJECTILE);
      // With no shot in the air the gap is 0, which lies outside the window and asks for no slide.
      const float gap = shots.empty() ? 0 : shots[0]->Position().x - X();
      if (slides && gap > 200 && gap < 300 && Runner().IsRunning()) Slide();
      RunFrames(1);
      ASSERT_GT(Object("Drone").Position().x - X(), 450);
    }
    EXPECT_EQ(LivesLost(), slides ? 0 : 1);
  }
}

}  // namespace

// Its counts run each frame, and the frame in which both start again leaves it as it was.
TEST_F(EnemiesTest, AMoleIsOutForTwoSecondsFromTwoSecondsInAndHidesAFrameAfterFour) {
  Load("[{name: M, SpriteRenderer: {}, Vantor::Mole: {pause: 2, strike: 2}}]");
  const auto sprite = Object("M").Get<Engine::SpriteRenderer>();
  std::vector<int> changes;
  bool out = sprite->Enabled();
  // 500 frames are enough for two full rounds of about 241 frames each, which gives the four
  // changes read below.
  for (int frame = 1; frame <= 500; ++frame) {
    RunFrames(1);
    if (std::exchange(out, sprite->Enabled()) != out) changes.push_back(frame);
  }
  ASSERT_GE(changes.size(), 4u);
  EXPECT_EQ(changes[0], 1) << "it hides in its first frame";
  EXPECT_THAT(changes[1], testing::AllOf(testing::Gt(120), testing::Le(122))) << "two whole seconds hidden";
  EXPECT_EQ(changes[2] - changes[1], changes[3] - changes[2] + 1) << "out as long as hidden, and a frame";
}
