/*
 * Checks when a kill counts, what god mode holds back and when a minigame locks, on a bare player
 * that has nothing but the shared base behaviour.
 */
#include "player/simple_player.h"

#include "core/game_manager.h"
#include "core/time_keeper.h"
#include "engine/storage/preferences.h"
#include "support/heard.h"
#include "support/scene_test.h"

namespace {

// The smallest player that can be created: freezing does nothing, so what the tests see comes from
// the base.
struct Puck final : Vantor::SimplePlayer {
  void Freeze() override {}
  void Unfreeze() override {}
};

class SimplePlayerTest : public SceneTest {
 protected:
  SimplePlayerTest() { Register<Puck>("Puck"); }

  Heard& heard = Heard::Listen();
};

TEST_F(SimplePlayerTest, AKillOpensAWindowThatEvenTheOverrideRespects) {
  Load("- {name: Puck, Puck: {dieImmediate: true, invulnerabilityDuration: 0.5}}");
  Puck& puck = The<Puck>("Puck");
  puck.MakeInvincible();
  puck.Kill(true, false);
  EXPECT_FALSE(puck.dieing);
  // The override gets past MakeInvincible(), but the window this kill opens stops the next one, so
  // one death is heard.
  puck.Kill(true, true);
  puck.Kill(true, true);
  EXPECT_EQ(heard.Count("Death"), 1);
  RunSeconds(0.6f);
  puck.Kill(true, false);
  EXPECT_EQ(heard.Count("Death"), 2);
}

TEST_F(SimplePlayerTest, InGodModeAKillIsTakenButHarmsNothing) {
  Load("- {name: Puck, Puck: {godMode: true, dieImmediate: true, disableOnDeath: Life}}\n- {name: Life}");
  Puck& puck = The<Puck>("Puck");
  puck.Kill(true, false);
  EXPECT_TRUE(puck.dieing);
  // No frame has run since the kill, so the timer is still full.
  EXPECT_EQ(puck.invulnerabilityTimer, puck.invulnerabilityDuration);
  EXPECT_TRUE(Shown("Life"));
  EXPECT_EQ(heard.Count("Death"), 0);
}

TEST_F(SimplePlayerTest, OnlyTheFirstEntryToAMinigameIsFree) {
  Vantor::Game().currentLevel = Models::Level::Load(9);
  // The order matters: the first load is the free entry, the second finds it used up.
  for (const bool locked : {false, true}) {
    Load("- {name: Puck, Puck: {lockPanel: Lock}}\n- {name: Lock}");
    RunSeconds(1.3f);
    EXPECT_EQ(Shown("Lock"), locked);
    EXPECT_EQ(Vantor::TimeKeeper::Instance().Frozen(), locked);
  }
}

}  // namespace
