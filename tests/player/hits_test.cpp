/*
 * Checks what hits, shields and timed power-ups do to a running player. Hit and Take act on the
 * runner, RunSeconds lets the timers run, and the flags and lives are read afterwards. Many waits
 * stop just before and just after a deadline, so changing one wait moves the later checks of that
 * test too. Several timers can run at once and act on the same flags, and some tests pin down
 * which of them wins.
 */
#include "core/time_keeper.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/preferences.h"
#include "player/power_up.h"
#include "support/runner_test.h"

namespace {

using Vantor::Player;

class RunnerHits : public RunnerTest {
 protected:
  // The false leaves his lives and his shield a say, while a kill with true goes past both.
  void Hit() { runner->Kill(true, false); }

  // Puts a pickup in his way.
  void Take(const std::string& powerUp) {
    // The reference turns empty once the pickup is destroyed, which shows that he took it. The
    // assertion ends only this method, so the calling test goes on after a failure.
    const Engine::Ref<Engine::SceneObject> pickup =
        Engine::Scenes().Instantiate("power-up-" + powerUp, runner->Position2D() + Engine::Vec2(0, 80));
    ASSERT_TRUE(RunUntil([&] { return !pickup; }, 0.1f));
  }
};

TEST_F(RunnerHits, EachLifeBuysAGracePeriodAndTheLastEndsTheRun) {
  Start();
  // He starts with three lives. The hit after 1.4 s falls into the grace period and costs nothing,
  // but 1.6 s after the first it is over, so the next round's hit counts: 3, 2, 1, and then the
  // fatal one.
  for (const int left : {2, 1}) {
    Hit();
    RunSeconds(1.4f);
    Hit();
    EXPECT_EQ(runner->lives, left);
    RunSeconds(0.2f);
  }
  Hit();
  EXPECT_TRUE(runner->killing);
  const float diedAt = X();
  // The death is counted about 2 s after the kill, not at once: still 0 at 1.9 s and 1 at 2.1 s.
  RunSeconds(1.9f);
  EXPECT_EQ(X(), diedAt);
  EXPECT_EQ(Vantor::Game().deathCount, 0);
  RunSeconds(0.2f);
  EXPECT_EQ(Vantor::Game().deathCount, 1);
}

// Within 0.3 s of the last lost life, or of his start, a hit that nothing stops costs no life but kills him.
TEST_F(RunnerHits, AHitRightAfterTheLastIsFatalWithoutCountingALife) {
  Start();
  Hit();
  // Ends the grace period by hand, since it would otherwise stop the second hit.
  runner->MakeVincible(true);
  RunSeconds(0.2f);
  Hit();
  EXPECT_EQ(runner->lives, 2);
  EXPECT_TRUE(runner->killing);
}

TEST_F(RunnerHits, TheManagersKillGoesThroughHisLives) {
  Start();
  Vantor::Game().KillPlayer(true);
  EXPECT_EQ(runner->lives, 2);
  EXPECT_TRUE(runner->Controlled());
}

TEST_F(RunnerHits, OnlyTheFinishLineStopsAKillWithoutMercy) {
  Engine::Prefs().SetInt(Prefs::DIFFICULTY, 0);
  Start();
  Hit();
  // On difficulty 0 a hit takes no life, so all three are left.
  EXPECT_EQ(runner->lives, 3);
  Take("shield");
  runner->levelComplete = true;
  runner->Kill(true, true);
  EXPECT_FALSE(runner->killing);
  runner->levelComplete = false;
  // With the level no longer complete, neither the shield nor the three lives stop the same kill.
  runner->Kill(true, true);
  EXPECT_TRUE(runner->killing);
}

TEST_F(RunnerHits, ContinuingInPlaceBringsBackTheHud) {
  Load(R"(
- {use: runner, Vantor::Player: {replayOnDeath: true}}
- {use: ground, at: [-1000, 0], width: 9000}
- {name: InGameHud, Element: {}}
)");
  runner = Vantor::Game().playerScript;
  runner->Spawn();
  RunSeconds(2);
  runner->Kill(true, true);
  // Hidden by hand, so that only the continue can have shown it again.
  Object(Elements::HUD).SetActive(false);
  const float diedAt = X();
  RunSeconds(2);
  EXPECT_TRUE(Shown(Elements::HUD));
  // He runs on from where he died, not from the start, and is invincible for a while.
  EXPECT_GT(X(), diedAt + 400);
  EXPECT_TRUE(runner->Invincible());
  RunSeconds(2);
  EXPECT_FALSE(runner->Invincible());
}

TEST_F(RunnerHits, TimedPowerUpsActAndEndWithoutATrace) {
  struct Case {
    const char* name;
    float seconds;
    bool (*acting)(const Player&);
  };
  // The time bomb makes the clock run faster, so its 10 s of game time pass in 10 / 1.5, or about
  // 6.7, of the seconds counted here.
  for (const Case& powerUp : {
           Case{"turbo", 10, [](const Player& p) { return p.killOnTouch && p.Invincible(); }},
           Case{"rampage", 30, [](const Player& p) { return p.killOnTouch && p.Invincible(); }},
           Case{"time-bomb", 10 / 1.5f,
                [](const Player& p) { return Engine::Time().Scale() > 1 && p.Invincible(); }},
           Case{"hoverboard", 20, [](const Player& p) { return p.controller->hover; }},
           Case{"skateboard", 20, [](const Player& p) { return p.controller->m_basic.m_runSpeed == 900; }},
           Case{"magnet", 15, [](const Player& p) { return p.magnetic_vhs; }},
           Case{"cassette-magnet", 15, [](const Player& p) { return p.magnetic_cassette; }},
       }) {
    SCOPED_TRACE(powerUp.name);
    Start();
    Take(powerUp.name);
    RunSeconds(powerUp.seconds - 0.2f);
    EXPECT_TRUE(powerUp.acting(*runner));
    // Counted shortly before the end, so the sound of the pickup itself is left out.
    const int endSounds = heard.Count("Power Up");
    RunSeconds(0.4f);
    EXPECT_FALSE(powerUp.acting(*runner) || runner->killOnTouch || runner->poweredUp);
    // Only the flashing of the invincible ones stops.
    EXPECT_EQ(runner->Invincible(), std::string_view(powerUp.name) != "hoverboard" &&
                                        std::string_view(powerUp.name) != "skateboard" &&
                                        !std::string_view(powerUp.name).ends_with("magnet"));
    EXPECT_EQ(heard.Count("Power Up") - endSounds, 2)
        << "played backwards at the timer's end, and again by the end";
    EXPECT_EQ(The<Engine::SpriteRenderer>("Torso").color, Engine::WHITE);
  }
}

TEST_F(RunnerHits, APowerUpDueWhileHeDiesWaitsASecondAtATime) {
  Start();
  // The end is due at 0.5 s, but he is dying then, so it is tried again at 1.5 s and 2.5 s. He
  // stops dying at 1.6 s, hence the power-up still acts at 2.1 s and is over at 2.7 s.
  runner->StartPowerUp(0.5f, false);
  runner->Rampage();
  runner->dieing = true;
  RunSeconds(1.6f);
  EXPECT_TRUE(runner->poweredUp && runner->killOnTouch);
  runner->dieing = false;
  RunSeconds(0.5f);
  EXPECT_TRUE(runner->poweredUp);
  RunSeconds(0.6f);
  EXPECT_FALSE(runner->poweredUp || runner->killOnTouch);
}

// A power-up taken while he dies leaves the retry running, and that retry ends the new one too.
TEST_F(RunnerHits, APowerUpTakenWhileHeDiesEndsWithTheRetry) {
  Start();
  runner->StartPowerUp(0.5f, false);
  runner->dieing = true;
  // The first end was due at 0.5 s and is tried again at 1.5 s. The new power-up starts at 0.7 s,
  // still acts at 1.2 s and is gone by 1.8 s, despite its own 10 s.
  RunSeconds(0.7f);
  runner->StartPowerUp(10, false);
  runner->dieing = false;
  RunSeconds(0.5f);
  EXPECT_TRUE(runner->poweredUp);
  RunSeconds(0.6f);
  EXPECT_FALSE(runner->poweredUp);
}

TEST_F(RunnerHits, AShieldOutlastsAPowerUpAndPopsOnce) {
  Start();
  Take("shield");
  Take("turbo");
  // The turbo's 10 s are over by now, so only the shield can still make him invincible.
  RunSeconds(11);
  EXPECT_TRUE(runner->Invincible());
  Hit();
  RunSeconds(1);
  // One second after the pop its grace period still holds, so this hit costs neither a life nor a
  // second pop. The next one, 3 s after the pop, takes a life.
  Hit();
  EXPECT_EQ(heard.Count("Pop"), 1);
  EXPECT_EQ(runner->lives, 3);
  RunSeconds(2);
  Hit();
  EXPECT_EQ(runner->lives, 2);
}

// The power-up runs to its end, but the grace after the pop ends every invincibility, the turbo's too.
TEST_F(RunnerHits, APopNeitherEndsNorProlongsAPowerUpAndItsGraceEndsTheTurbosInvincibility) {
  Start();
  Take("shield");
  Take("turbo");
  Hit();
  // Counted from the pop, he is invincible at 2.4 s and no longer at 5 s, while the turbo acts on
  // until about 10 s and is over at 10.2 s.
  RunSeconds(2.4f);
  EXPECT_TRUE(runner->Invincible());
  RunSeconds(2.6f);
  EXPECT_TRUE(runner->killOnTouch && runner->poweredUp);
  EXPECT_FALSE(runner->Invincible());
  RunSeconds(5.2f);
  EXPECT_FALSE(runner->killOnTouch || runner->poweredUp);
}

TEST_F(RunnerHits, AnOldGracePeriodLeavesANewShieldAlone) {
  Start();
  Hit();
  Take("shield");
  RunSeconds(3);
  EXPECT_TRUE(runner->shielded);
  const int score = Vantor::Game().currentLevel.score;
  // He still has a shield, so a second one is worth 300 points.
  Take("shield");
  EXPECT_EQ(Vantor::Game().currentLevel.score, score + 300);
}

// A later grace period, such as a continue's, runs beside the first, whose end still makes him vincible.
TEST_F(RunnerHits, ALaterGracePeriodDoesNotPutOffTheEndOfAnEarlierOne) {
  Start();
  Hit();
  RunSeconds(0.5f);
  // The first grace period ends about 1.5 s after the hit: he is invincible at 1.4 s and not at
  // 1.6 s, although this one would last until 3.5 s.
  runner->MakeVincibleAfter(3);
  RunSeconds(0.9f);
  EXPECT_TRUE(runner->Invincible());
  RunSeconds(0.2f);
  EXPECT_FALSE(runner->Invincible());
}

TEST_F(RunnerHits, TheHardSettingGivesNoShield) {
  Engine::Prefs().SetInt(Prefs::DIFFICULTY, 2);
  Start();
  Take("shield");
  Hit();
  EXPECT_EQ(runner->lives, 2);
}

TEST_F(RunnerHits, ABannerShowsForTwoSeconds) {
  Start("- {use: power-up-banners}");
  Take("magnet");
  RunSeconds(1.8f);
  EXPECT_TRUE(Shown("Power Up Banners/Magnet"));
  RunSeconds(0.3f);
  EXPECT_FALSE(Shown("Power Up Banners/Magnet"));
}

// A hidden HUD could not time a banner out, so it shows none, rather than one that would stay up for good.
TEST_F(RunnerHits, ABannerTakenWhileTheHudIsOffNeverShows) {
  Start("- {use: power-up-banners}");
  Object("Power Up Banners").SetActive(false);
  Take("magnet");
  RunSeconds(0.1f);
  Object("Power Up Banners").SetActive(true);
  RunSeconds(3);
  EXPECT_FALSE(Shown("Power Up Banners/Magnet"));
}

TEST_F(RunnerHits, APlacedPickupRollsOffALedgeAndOn) {
  // The block reaches up to 100 + 100 = 200 and right to x = 200. The pickup starts 20 above it,
  // and must end 20 above the ground, well past that edge.
  Load(R"(
- {use: power-up-rolling, at: [100, 220], Vantor::PowerUp: {dir: Left}}
- {use: ground, at: [0, 0], width: 9000}
- {layer: Ground, at: [100, 100], BoxCollider: {size: [200, 200]}}
)");
  RunSeconds(3);
  EXPECT_NEAR(Object("Power Up").Position().y, 20, 6);
  EXPECT_GT(Object("Power Up").Position().x, 400);
}

// A relocation hides and shows him; if he was flashing then, the flash must not become his own colour.
TEST_F(RunnerHits, BeingHiddenWhileHeFlashesDoesNotLeaveHimTinted) {
  Start();
  runner->MakeInvincible();
  runner->Hide();
  runner->Show();
  runner->MakeVincible(true);
  EXPECT_EQ(The<Engine::SpriteRenderer>("Torso").color, Engine::WHITE);
}

}  // namespace
