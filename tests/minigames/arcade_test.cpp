#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/touches.h"
#include "level/hazards/projectiles.h"
#include "level/movers/drops.h"
#include "minigames/minigame_player.h"
#include "models/achievement.h"
#include "support/heard.h"
#include "support/level_test.h"
#include "ui/play_time.h"

namespace {

constexpr int PADDLE = 9, INVADERS = 18, CHOPPER = 27, CATCHER = 36;

// The real arcade scenes.
class ArcadeTest : public LevelTest {
 protected:
  void Start(int number) {
    Models::Player::ReachLevel(number);
    SendEvent(Events::GotoScene(number));
    RunFrames(10);
  }

  void Tap(const char* button) {
    EXPECT_EQ(Engine::Touches().Tap(button), Engine::TouchRouter::TapResult::Tapped) << button;
    RunFrames(1);
  }

  bool AwaitResult() {
    return RunUntil([&] { return Shown("Level End Panel"); }, 120);
  }
  static Vantor::SimplePlayer& Pilot() { return *Manager().simplePlayer; }
};

class EveryArcadeTest : public ArcadeTest, public testing::WithParamInterface<int> {
 protected:
  void LoseAGame() {
    if (GetParam() == PADDLE) Tap("ServeButton");
    ASSERT_TRUE(AwaitResult());
    RunSeconds(3);
  }
};

TEST_P(EveryArcadeTest, ALostGameIsSavedOnceAndItsResultStays) {
  Start(GetParam());
  Manager().currentLevel.AddScore(70);
  LoseAGame();
  const int finalScore = Score();
  RunSeconds(40);
  const auto saved = Models::Level::Load(GetParam());
  EXPECT_EQ(saved.wins, 1);
  EXPECT_EQ(saved.high_score, finalScore);
  EXPECT_EQ(Score(), finalScore);
  EXPECT_TRUE(Shown("Level End Panel"));
}

TEST_P(EveryArcadeTest, ARestartIsFreeButComingBackIsLockedWithAWayOut) {
  Start(GetParam());
  LoseAGame();
  Tap("Replay");
  RunSeconds(2);
  EXPECT_FALSE(Shown("Level End Panel"));
  EXPECT_FALSE(Shown("Lock Panel"));

  Start(GetParam());
  RunSeconds(5);
  ASSERT_TRUE(Shown("Lock Panel"));
  Tap("Leave");
  EXPECT_TRUE(RunUntil([] { return Engine::Scenes().SceneName() == Scenes::MAIN_MENU; }));
}

TEST_P(EveryArcadeTest, NextLeadsOnAndTheNextYearIsOpen) {
  Start(GetParam());
  LoseAGame();
  Tap("Next");
  EXPECT_TRUE(RunUntil([&] { return Engine::Scenes().SceneIndex() != GetParam(); }));
  EXPECT_FALSE(Models::Level::Load(GetParam() + 1).Locked());
}

INSTANTIATE_TEST_SUITE_P(Games, EveryArcadeTest, testing::Values(PADDLE, INVADERS, CHOPPER, CATCHER));

TEST_F(ArcadeTest, ADeathEndsTheGameASecondLaterWithAnInsult) {
  Start(PADDLE);
  Pilot().Die();
  EXPECT_TRUE(Shown("Death Panel"));
  EXPECT_NE(The<Engine::Text>("Death Panel").text, "");
  RunSeconds(0.9f);
  EXPECT_FALSE(Shown("Level End Panel"));
  RunSeconds(0.2f);
  EXPECT_TRUE(Shown("Level End Panel"));
}

// Served at different moments and met by a paddle that is a little off each time, the ball is left to its
// bounces: they keep its speed and keep it inside, and it never flies flat for longer than it takes to cross
// the stage once, unless it is breaking bricks on the way.
TEST_F(ArcadeTest, ServedBallsStayInPlayByTheirBouncesAloneAndNeverFlyFlatForLong) {
  constexpr float CROSSING = 3, FLAT = 0.05f;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    Engine::RandomGenerator chance(seed);
    Vantor::GrantFreePlay("1980");
    Start(PADDLE);
    RunSeconds(chance.Range(0.0f, 1.5f));
    Tap("ServeButton");
    const Engine::Ref<Engine::SceneObject> ball = Object("Ball");
    const auto body = ball->Get<Engine::RigidBody>();
    RunFrames(1);
    const float speed = glm::length(body->velocity);
    float paddleX = Pilot().Position().x, offset = 0;
    bool falling = false;
    int flatFrames = 0, scoreBeforeFlat = 0;
    for (int frame = 0; frame < 60 * 120; ++frame) {
      // Makes for a little off where the ball will come down, as fast as the paddle goes.
      const Engine::Vec2 place = ball->Position2D(), velocity = body->velocity;
      if (!std::exchange(falling, velocity.y < 0) && falling) offset = chance.Range(-150.0f, 150.0f);
      const float goal = (falling ? place.x + velocity.x * (-330 - place.y) / velocity.y : place.x) + offset;
      paddleX = std::clamp(paddleX + std::clamp(goal - paddleX, -575.0f / 60, 575.0f / 60), -425.0f, 425.0f);
      Object("Paddle").SetX(paddleX);
      RunFrames(1);
      ASSERT_TRUE(ball) << "lost in frame " << frame;
      ASSERT_LT(std::abs(ball->Position().x), 640);
      ASSERT_LT(ball->Position().y, 410);
      ASSERT_NEAR(glm::length(body->velocity), speed, speed * 0.25f);
      if (std::abs(body->velocity.y) >= FLAT * speed) {
        flatFrames = 0;
      } else if (flatFrames++ == 0) {
        scoreBeforeFlat = Score();
      } else if (flatFrames > CROSSING * 60) {
        ASSERT_GT(Score(), scoreBeforeFlat) << "flying flat in frame " << frame;
        flatFrames = 0;
      }
    }
    EXPECT_GT(Score(), 1000);
  }
}

TEST_F(ArcadeTest, ABallThatStopsDeadForASecondEndsTheGameAndOneThatSlowsDoesNot) {
  Start(PADDLE);
  Tap("ServeButton");
  const Engine::Ref<Engine::SceneObject> ball = Object("Ball");
  const auto body = ball->Get<Engine::RigidBody>();
  RunFrames(5);
  body->velocity = {0, 0.5f};
  RunSeconds(3);
  body->velocity = {};
  RunSeconds(0.5f);
  body->velocity = {20, 20};
  RunSeconds(1);
  EXPECT_TRUE(ball);
  EXPECT_FALSE(Pilot().dieing);

  body->velocity = {};
  RunSeconds(0.9f);
  EXPECT_FALSE(Pilot().dieing);
  RunSeconds(0.2f);
  EXPECT_FALSE(ball);
  EXPECT_TRUE(Pilot().dieing);
  EXPECT_TRUE(AwaitResult());
}

TEST_F(ArcadeTest, SixPressesASecondKeepTheBallInPlay) {
  Start(PADDLE);
  Tap("ServeButton");
  const Engine::Ref<Engine::SceneObject> ball = Object("Ball");
  for (int look = 0; look < 6 * 60; ++look) {
    const float before = Pilot().Position().x;
    RunFrames(10);
    ASSERT_TRUE(ball) << "lost after " << look / 6 << " s";
    const float x = Pilot().Position().x;
    // Makes for where the ball will come down.
    constexpr float SIDE = 614, PADDLE_TOP = -320;
    const Engine::Vec2 place = ball->Position2D(), velocity = ball->Get<Engine::RigidBody>()->velocity;
    float goal = velocity.y < 0 ? place.x + velocity.x * (PADDLE_TOP - place.y) / velocity.y : place.x;
    if (std::abs(goal) > SIDE) goal = std::copysign(2 * SIDE, goal) - goal;
    if ((goal - x) * (x - before) < 0) Tap("TurnButton");
  }
  EXPECT_GT(Score(), 500);
}

// On a bound it heads out for one frame, stands and turns, and only then moves away.
TEST_F(ArcadeTest, APaddleOnItsBoundTurnsFirstAndMovesAwayTheFrameAfter) {
  Start(PADDLE);
  auto& paddle = *Object("Paddle").Get<Vantor::ShuttlingPlayer>();
  paddle.acceleration = 1;
  paddle.Object().SetX(paddle.rightBound);
  RunFrames(1);
  EXPECT_EQ(paddle.Position().x, paddle.rightBound);
  EXPECT_EQ(paddle.direction, 1);
  EXPECT_EQ(paddle.acceleration, -1);
  RunFrames(1);
  EXPECT_EQ(paddle.direction, -1);
  EXPECT_LT(paddle.Position().x, paddle.rightBound);
  EXPECT_EQ(paddle.newPosition, paddle.Object().Position2D());
}

// Dead, the ship goes on to and fro until it is taken away three seconds later.
TEST_F(ArcadeTest, ADeadShipShuttlesOnUntilItIsTakenAway) {
  Start(INVADERS);
  Pilot().Die();
  const float x = Pilot().Position().x;
  RunSeconds(2.9f);
  EXPECT_NE(Pilot().Position().x, x);
  RunSeconds(0.2f);
  EXPECT_FALSE(Exists("Ship"));
}

TEST_F(ArcadeTest, APressJustAfterTheBallIsLostDoesNotThrowTheGameAway) {
  Start(PADDLE);
  Tap("ServeButton");
  ASSERT_TRUE(RunUntil([] { return Pilot().dieing; }, 120));
  Object("Paddle").Send("Shoot");
  EXPECT_TRUE(AwaitResult());
  EXPECT_EQ(Models::Level::Load(PADDLE).wins, 1);
}

// The wall looks once a second, so the last brick is paid for within a second, and only once.
TEST_F(ArcadeTest, TheTopWallPaysItsBonusAndBadgeOnceWithinASecond) {
  Start(PADDLE);
  for (auto* brick : std::vector(Object("Treble Wall").Children())) brick->Destroy();
  RunSeconds(1.05f);
  EXPECT_EQ(Score(), 1750);
  EXPECT_TRUE(Shown("Low Panel"));
  EXPECT_EQ(The<Engine::Text>("Low Panel").text, "TREBLE CLEARED");
  RunSeconds(3);
  EXPECT_EQ(Score(), 1750);
  EXPECT_EQ(Models::Achievement::FindBySortName("wall_cleared").award_count, 1);
}

// A wall without a badge pays its bonus and awards nothing.
TEST_F(ArcadeTest, AWallWithoutABadgePaysItsBonusAlone) {
  Start(PADDLE);
  for (auto* brick : std::vector(Object("Bass Wall").Children())) brick->Destroy();
  RunSeconds(1.05f);
  EXPECT_EQ(Score(), 500);
  EXPECT_FALSE(Shown("Bass Wall"));
}

TEST_F(ArcadeTest, ASecondPowerBallNeitherWidensThePaddleMoreNorKeepsItWideLonger) {
  Start(PADDLE);
  for (int ball = 0; ball < 2; ++ball) {
    Object("Paddle").Send("EnBiggen");
    RunSeconds(9.5f);
    EXPECT_FLOAT_EQ(Object("Paddle").LocalScale().x, 1.5f);
  }
  RunSeconds(2);
  EXPECT_FLOAT_EQ(Object("Paddle").LocalScale().x, 1);
}

// Whether it grows is read from its width, not from a running power-up.
TEST_F(ArcadeTest, APowerBallWidensOnlyAPaddleAtItsOwnWidth) {
  Start(PADDLE);
  Heard& heard = Heard::Listen();
  Engine::SceneObject& paddle = Object("Paddle");
  paddle.SetLocalScale(Engine::Vec2(1.2f, 1));
  paddle.Send("EnBiggen");
  EXPECT_FLOAT_EQ(paddle.LocalScale().x, 1.2f);
  EXPECT_EQ(heard.Count("Power Up"), 1);
  paddle.SetLocalScale(Engine::Vec2(1, 1));
  paddle.Send("EnBiggen");
  EXPECT_FLOAT_EQ(paddle.LocalScale().x, 1.5f);
}

TEST_F(ArcadeTest, HoldingSpaceClearsAWaveAndTheNextComes) {
  Start(INVADERS);
  Pilot().godMode = true;
  Engine::Input().ReportKey(Engine::Key::Space, true);
  // Keeps the ship under a gremlin.
  EXPECT_TRUE(RunUntil(
      [&] {
        if (Exists("Gremlin")) Pilot().Object().SetX(Object("Gremlin").Position().x);
        return The<Engine::Text>("Wave Title").text == "NEW WAVE 2";
      },
      60));
  EXPECT_GE(Score(), 6 * (20 + 35 + 50));
}

// The first shot may go at once; the next only once its wait (0.45 s for the ship, 0.33 s for the helicopter)
// has run down with the frames.
// In a level the row steps left, and after the last step of a sweep drops back to the column where it
// readied.
TEST_F(ArcadeTest, ALevelsMarchingRowStepsLeftAndDropsBackToItsFirstColumn) {
  Play("[{use: marching-gremlins, name: Row, at: [500, 400]}]");
  Runner().StopRunning(true);
  const auto row = [&] { return Object("Row").Position(); };
  int steps = 0;
  for (bool dropped = false; !dropped && steps < 12; ++steps) {
    const Engine::Vec3 before = row();
    ASSERT_TRUE(RunUntil([&] { return row() != before; }, 1));
    dropped = row().y != before.y;
    EXPECT_EQ(row(), dropped ? Engine::Vec3(500, before.y - 40, before.z) : before - Engine::Vec3(20, 0, 0));
  }
  EXPECT_LT(steps, 12);
}

TEST_F(ArcadeTest, AShotWithinTheWaitAfterTheLastIsRefused) {
  struct Case {
    int level;
    float refused, allowed;
  };
  for (const Case game : {Case{INVADERS, 0.4f, 0.05f}, Case{CHOPPER, 0.25f, 0.1f}}) {
    Start(game.level);
    Heard& heard = Heard::Listen();
    Tap("FireButton");
    EXPECT_EQ(heard.Count("Laser"), 1) << game.level;
    RunSeconds(game.refused);
    Tap("FireButton");
    EXPECT_EQ(heard.Count("Laser"), 1) << game.level;
    RunSeconds(game.allowed);
    Tap("FireButton");
    EXPECT_EQ(heard.Count("Laser"), 2) << game.level;
  }
}

TEST_F(ArcadeTest, AnAlienHitTwiceScoresOnce) {
  Start(INVADERS);
  for (int shot = 0; shot < 2; ++shot)
    Engine::Scenes().Instantiate("ship-shot", Object("Gremlin").Position2D());
  RunFrames(3);
  EXPECT_EQ(Score(), 20);
}

TEST_F(ArcadeTest, AShotGremlinFiresOnThroughItsDyingSecond) {
  Start(INVADERS);
  Pilot().godMode = true;
  // A gremlin's shot starts where it stands.
  const auto shotFrom = [](const Engine::SceneObject& gremlin) {
    for (const auto* root : Engine::Scenes().Roots()) {
      const Engine::Vec2 offset = root->Position2D() - gremlin.Position2D();
      if (root->Name() == "Bullet" && std::abs(offset.x) < 1 && offset.y <= 0 && offset.y > -30) return true;
    }
    return false;
  };
  Engine::Ref<Engine::SceneObject> shooter;
  int frames = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        ++frames;
        for (const auto& looks : Object("Waves").GetAllInChildren<Engine::Animator>())
          if (looks->Object().Name() == "Gremlin" && shotFrom(looks->Object())) shooter = &looks->Object();
        return bool(shooter);
      },
      10));
  // It waits a whole number of seconds between shots, as long as it waited for its first.
  const float interval = std::round(static_cast<float>(frames) / Engine::FRAME_RATE);
  RunSeconds(interval - 0.5f);
  ASSERT_FALSE(shotFrom(*shooter));
  Engine::Scenes().Instantiate("ship-shot", shooter->Position2D());
  RunFrames(2);
  EXPECT_GT(Score(), 0);
  EXPECT_TRUE(RunUntil([&] { return shooter && shotFrom(*shooter); }, 0.75f));
  RunSeconds(1);
  EXPECT_FALSE(shooter);
}

TEST_F(ArcadeTest, TheHelicopterTurnsOnceForAKeyAndOnceForItsButton) {
  Start(CHOPPER);
  const auto climb = [&] {
    const float before = Pilot().Position().y;
    RunFrames(5);
    return Engine::Sign(Pilot().Position().y - before);
  };
  const float first = climb();
  Tap("TurnButton");
  EXPECT_EQ(climb(), -first);
  Engine::Input().ReportKey(Engine::Key::Space, true);
  RunFrames(1);
  EXPECT_EQ(climb(), first);
}

// Return fires one volley and Space turns once, whether a button or the helicopter itself hears the key.
TEST_F(ArcadeTest, TheHelicopterTakesEachKeyOnceWithOrWithoutItsButtons) {
  const auto shots = [] {
    int count = 0;
    for (const auto* root : Engine::Scenes().Roots()) count += root->Get<Builder::Projectile>() ? 1 : 0;
    return count;
  };
  for (const bool buttons : {true, false}) {
    Start(CHOPPER);
    Object("TurnButton").SetActive(buttons);
    Object("FireButton").SetActive(buttons);
    const auto climb = [&] {
      const float before = Pilot().Position().y;
      RunFrames(5);
      return Engine::Sign(Pilot().Position().y - before);
    };
    const float first = climb();
    Engine::Input().ReportKey(Engine::Key::Space, true);
    RunFrames(1);
    Engine::Input().ReportKey(Engine::Key::Space, false);
    EXPECT_EQ(climb(), -first) << "buttons " << buttons;
    const int before = shots();
    Engine::Input().ReportKey(Engine::Key::Return, true);
    RunFrames(1);
    Engine::Input().ReportKey(Engine::Key::Return, false);
    EXPECT_EQ(shots(), before + 2) << "buttons " << buttons;
  }
}

// A blimp drifts back along its segment only while it is about its camera's view.
TEST_F(ArcadeTest, ABlimpDriftsOnlyNearTheView) {
  Start(CHOPPER);
  Pilot().godMode = true;
  for (Engine::SceneObject* segment : Object("Terrain").Children()) {
    const Engine::Ref<Engine::SceneObject> found = segment->Find("Obstacles/Blimp");
    if (!found) continue;
    found->SetActive(true);
    const Engine::SceneObject& cam = Object("Main Camera");
    for (const float screens : {0.0f, 4.0f}) {
      found->SetPosition({cam.Position().x + screens * 1920, 0});
      const float x = found->Position().x;
      RunSeconds(1);
      const float moved = found->Position().x - x;
      if (screens == 0)
        EXPECT_NEAR(moved, -50, 2);
      else
        EXPECT_EQ(moved, 0);
    }
    return;
  }
  FAIL() << "no blimp";
}

// Left alone it climbs to its top, hangs there a second, dives to its bottom, hangs a second and climbs
// again.
TEST_F(ArcadeTest, AHelicopterLeftAloneHangsASecondAtEachLimit) {
  Start(CHOPPER);
  Pilot().godMode = true;
  const auto height = [] { return Pilot().Object().LocalPosition().y; };
  for (const float limit : {340.0f, -270.0f, 340.0f}) {
    ASSERT_TRUE(RunUntil([&] { return limit > 0 ? height() >= limit : height() <= limit; }, 10));
    const float hanging = height();
    RunSeconds(1);
    EXPECT_EQ(height(), hanging);
    RunFrames(3);
    EXPECT_NE(height(), hanging);
  }
}

TEST_F(ArcadeTest, ADroneThatWasShotComesBackHarmful) {
  Start(CHOPPER);
  Engine::SceneObject& drone = Object("Drones/Drone");
  // Only this one may come near.
  for (auto* other : Object("Drones").Children()) other->SetActive(other == &drone);
  drone.SetPosition(Pilot().Position2D() + Engine::Vec2(600, 0));
  Engine::Scenes().Instantiate("copter-shot", drone.Position2D());
  ASSERT_TRUE(RunUntil([&] { return !drone.Active(); }, 1));
  EXPECT_EQ(Score(), 150);
  ASSERT_TRUE(RunUntil([&] { return drone.Active(); }, 6));

  drone.SetPosition(Pilot().Position2D());
  RunFrames(3);
  EXPECT_TRUE(Pilot().dieing);
}

// A shot still flying when the helicopter is hit scores what it brings down.
TEST_F(ArcadeTest, AShotStillFlyingAfterTheHitScores) {
  Start(CHOPPER);
  Engine::SceneObject& drone = Object("Drones/Drone");
  for (auto* other : Object("Drones").Children()) other->SetActive(other == &drone);
  drone.SetPosition(Pilot().Position2D() + Engine::Vec2(600, 0));
  Pilot().Hit();
  ASSERT_TRUE(Pilot().dieing);
  Engine::Scenes().Instantiate("copter-shot", drone.Position2D());
  ASSERT_TRUE(RunUntil([&] { return !drone.Active(); }, 1));
  EXPECT_EQ(Score(), 150);
}

TEST_F(ArcadeTest, ADroneKeepsItsFirstColourForTwoSecondsAndThenTakesItsHeights) {
  Start(CHOPPER);
  Engine::SceneObject& drone = Object("Drones/Drone");
  const Engine::Animator& looks = *drone.Get<Engine::Animator>();
  const auto colourOfItsHeight = [&] { return drone.Position().y > 100 ? "Black" : "Green"; };
  const std::string first = looks.StateName();
  ASSERT_EQ(first, colourOfItsHeight());
  drone.SetPosition({drone.Position().x, first == "Black" ? -200.0f : 400.0f});
  RunSeconds(1);
  EXPECT_EQ(looks.StateName(), first);
  RunSeconds(1.5f);
  EXPECT_EQ(looks.StateName(), colourOfItsHeight());
}

TEST_F(ArcadeTest, AGoodCatcherLastsAndWinsALostBasketBack) {
  Start(CATCHER);
  ASSERT_TRUE(RunUntil([&] { return !Shown("Bottom Basket"); }, 60));
  const Engine::SceneObject& basket = Object("Top Basket");
  std::vector<Engine::Ref<Vantor::DropTo>> items;
  for (const auto* root : Engine::Scenes().Roots())
    std::ranges::copy(root->GetAllInChildren<Vantor::DropTo>(), std::back_inserter(items));

  // Steers for the lowest item, with no more than six presses a second.
  bool wonBack = false;
  for (int look = 0; look < 6 * 60; ++look) {
    const float before = basket.Position().x;
    RunFrames(10);
    ASSERT_FALSE(Pilot().dieing) << "lost after " << look / 6 << " s";
    Engine::Vec2 goal{0, 1000};
    for (const auto& item : items) {
      if (item->triggered && item->Position().y > item->y && item->Position().y < goal.y)
        goal = item->Position2D();
    }
    const float x = basket.Position().x;
    if ((goal.x - x) * (x - before) < 0) Tap("TurnButton");
    wonBack |= Shown("Bottom Basket");
  }
  EXPECT_TRUE(wonBack);
}

// Rounds of 12 s after a first pause of 3 s, with 2 s between them. A score of exactly the price wins
// nothing; one point more wins the bucket back when the next round begins, and raises the price by 1000.
TEST_F(ArcadeTest, ABucketComesBackForAScoreAboveItsPriceWhenTheNextRoundBegins) {
  Start(CATCHER);
  Object("Floor").SetActive(false);
  Object("Bottom Basket").SetActive(false);
  // Catches score too, so the score is held where it is put.
  const auto holdScore = [&](int score, float seconds) {
    EXPECT_FALSE(RunUntil([&] { return (Manager().currentLevel.score = score) < 0; }, seconds));
  };
  holdScore(300, 3 + 12 + 2.2f);
  EXPECT_FALSE(Shown("Bottom Basket"));
  holdScore(301, 12.5f);
  EXPECT_FALSE(Shown("Bottom Basket"));
  holdScore(301, 2.2f);
  EXPECT_TRUE(Shown("Bottom Basket"));
  EXPECT_FLOAT_EQ(The<Engine::Bar>("Fill").value, 23);
}

TEST_F(ArcadeTest, ABucketCountsTheItemItCaughtLastOnlyOnce) {
  Start(CATCHER);
  Engine::SceneObject& basket = Object("Top Basket");
  Vantor::DropTo& item = *Object("Window 3").GetInChildren<Vantor::DropTo>();
  const int tokens = Manager().currentLevel.tokenCount;
  for (int drop = 0; drop < 2; ++drop) {
    item.ReTrigger(0);
    item.Object().SetPosition(basket.Position2D());
    RunFrames(2);
  }
  EXPECT_EQ(Manager().currentLevel.tokenCount, tokens + 1);
}

// Items still falling when the last bucket is lost land on a floor with no bucket to take.
TEST_F(ArcadeTest, ItemsLandingAfterTheLastBucketCostNothingWhenTheRunGoesOn) {
  Start(CATCHER);
  Pilot().dieImmediate = false;
  Heard& heard = Heard::Listen();
  for (int miss = 0; miss < 5; ++miss) {
    Pilot().Hit();
    RunFrames(1);
  }
  EXPECT_FALSE(Shown("Top Basket") || Shown("Middle Basket") || Shown("Bottom Basket"));
  EXPECT_EQ(heard.Count("Nuke1"), 2);
  RunSeconds(2);
}

TEST_F(ArcadeTest, TenMinutesOfFlightMakeNoMoreObjects) {
  Start(CHOPPER);
  Pilot().godMode = true;
  const auto mostObjectsIn = [&](int seconds) {
    size_t most = 0;
    for (int second = 0; second < seconds; ++second) {
      Pilot().Object().Send("Shoot");
      RunSeconds(1);
      Manager().timer->AddTime(1);
      size_t count = 0;
      const auto add = [&](const auto& self, const std::vector<Engine::SceneObject*>& objects) -> void {
        count += objects.size();
        for (const auto* object : objects) self(self, object->Children());
      };
      add(add, Engine::Scenes().Roots());
      most = std::max(most, count);
    }
    return most;
  };
  const size_t early = mostObjectsIn(120);
  mostObjectsIn(360);
  constexpr size_t PASSING_EXPLOSIONS = 6;
  EXPECT_LE(mostObjectsIn(120), early + PASSING_EXPLOSIONS);
  EXPECT_GT(Pilot().Position().x, 200000);
}

}  // namespace
