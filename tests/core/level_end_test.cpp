/*
 * Checks what finishing a level pays, saves and leads to. The runner reaches the finish by
 * himself, AwaitPanel waits for the panel at the end, and the tests then call the methods behind
 * its buttons. By the time the panel is up the run has been saved, so results are read back from
 * the database as well as from the labels.
 */
#include "core/level_completer.h"
#include "engine/storage/database.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "support/level_test.h"

namespace {

class LevelEndTest : public LevelTest {
 protected:
  void AwaitPanel() {
    ASSERT_TRUE(RunUntil([&] { return Shown("Level End Panel"); }));
  }
  Vantor::LevelCompleter& Panel() { return The<Vantor::LevelCompleter>("Level End Panel"); }
  std::string Label(const std::string& name) {
    for (const auto& label : Object("Level End Panel").GetAllInChildren<Engine::Text>()) {
      if (label->Name() == name) return label->text;
    }
    // A missing label gives a text that makes the comparison fail with a readable message.
    return "no such label";
  }
};

constexpr const char* SHORT_LEVEL = R"(
  - {use: token-line, at: [200, 0], count: 7, spacing: 60}
  - {use: gold, at: [800, 90], format: VHS}
  - {use: finish, at: [1200, 0]})";

}  // namespace

TEST_F(LevelEndTest, SavesTheRunOnceAndShowsItsTotals) {
  Play(SHORT_LEVEL);
  AwaitPanel();
  // The finish has already ended the level. This second ending must add neither to the score nor
  // to the saved gold.
  Manager().EndLevel(true);
  EXPECT_FALSE(Manager().ShowPanel(Panels::LOW, 5));

  EXPECT_TRUE(Shown("Level End Panel"));
  EXPECT_EQ(Label("Level Name"), "Sunset Sprint");
  EXPECT_EQ(Label("Items"), "2");
  EXPECT_EQ(Label("Gold Count"), "1/3");
  // Comes to 2360, of which 2000 is what a plain running finish pays.
  EXPECT_EQ(Label("Score"), std::to_string(6 * 10 + 50 + 250 + 2000));
  const Models::Level saved = Models::Level::Load(1);
  EXPECT_EQ(saved.gold_collected, 1);
  EXPECT_EQ(saved.gold_remaining, 2);
  EXPECT_EQ(Models::CultureItem::GoldCollectedForLevelNumber(1).at(0).amount, 1);
  EXPECT_FALSE(Models::Level::Load(2).Locked());
}

TEST_F(LevelEndTest, BothWaysOnCountTheTokensOnce) {
  Play(SHORT_LEVEL);
  AwaitPanel();
  Panel().ShowInventory();
  // Pressed twice before the menu has loaded, yet the seven tokens are added once. The replay
  // brings seven more through the other button, hence 14.
  Panel().ShowInventory();
  ASSERT_TRUE(RunUntil(Vantor::GameManager::IsMainMenu));
  EXPECT_EQ(Models::Player::Load().tokens, 7);

  SendEvent(Events::GotoScene(1));
  RunFrames(1);
  AwaitPanel();
  Panel().NextLevel();
  EXPECT_EQ(Manager().currentLevel.number, 2);
  EXPECT_EQ(Models::Player::Load().tokens, 14);
}

TEST_F(LevelEndTest, ARunThatCannotBeSavedKeepsNothingAndClaimsNothing) {
  Play(SHORT_LEVEL);
  // Makes the update of the player fail during the save. Gold and wins lie in other tables, so
  // finding them at zero shows that the save holds as a whole or not at all.
  Models::Base::DB().Execute(
      {"CREATE TRIGGER full BEFORE UPDATE ON players BEGIN SELECT RAISE(ABORT, 'full'); END"});
  AwaitPanel();
  EXPECT_EQ(Models::CultureItem::TotalCollected(), 0);
  EXPECT_EQ(Models::Level::Load(1).wins, 0);
  EXPECT_EQ(Manager().levelForSummary, 0);
}

TEST_F(LevelEndTest, TheFinishPaysForStyleSpareLivesAndAShield) {
  struct Case {
    const char* name;
    std::function<void()> approach;
    int score;
  };
  const Case cases[] = {
      {"running", [] {}, 2000},
      {"in the air", [&] { Jump(); }, 2055},
      {"sliding", [&] { Slide(); }, 2035},
      {"shielded, on his last life", [] { Runner().lives = 1, Runner().Shield(); }, 600},
      {"from a checkpoint", [] { Manager().noBonus = true; }, 0},
  };
  for (const Case& test : cases) {
    Play("[{use: finish, at: [600, 0]}]");
    // Stops 150 short of the finish, near enough for a jump or slide begun here to be still under
    // way when he crosses it.
    RunTo(450);
    test.approach();
    AwaitPanel();
    EXPECT_EQ(Score(), test.score) << test.name;
  }
}

TEST_F(LevelEndTest, NothingKillsHimOnceTheLevelHasEndedAndNoTextKeepsThePanel) {
  Play();
  Manager().noText = true;
  Manager().EndLevel(false);
  Runner().Kill(true, true);
  EXPECT_FALSE(Runner().killing);
  EXPECT_TRUE(Shown("Level End Panel"));
}

TEST_F(LevelEndTest, AYearsCutScenePlaysFirstAndItsGoldEndingOnce) {
  // Loads an empty scene under the cut-scene's name first, then plays and ends level 8, the last
  // before the minigame. The gold is granted after the ending, so that saving the run cannot
  // overwrite it. Returns the scene that the button led to.
  const auto press = [&](bool allGold) {
    Load("[]", Scenes::END_OF_WORLD);
    Play("[]", {.number = 8});
    Manager().EndLevel(true);
    if (allGold) Models::Base::DB().Execute({"UPDATE levels SET gold_collected = gold_total"});
    Panel().CallNow("Show1980WorldEnd");
    RunSeconds(0.2f);
    return Engine::Scenes().SceneName();
  };
  EXPECT_EQ(press(false), Scenes::END_OF_WORLD);
  EXPECT_EQ(Engine::Prefs().GetInt(Prefs::END_OF_WORLD), 80);
  // The empty scene does not record that it was seen, so the test does. After that the button
  // leads to the menu until all the gold is in, which earns one more visit.
  Engine::Prefs().SetInt(Prefs::SeenEndOfWorld(80), 1);
  EXPECT_EQ(press(false), Scenes::MAIN_MENU);
  EXPECT_EQ(press(true), Scenes::END_OF_WORLD);
  EXPECT_EQ(press(true), Scenes::MAIN_MENU);

  // All the gold at the first press: the cut-scene, and the gold ending still to come once.
  for (const auto& key : {Prefs::SeenEndOfWorld(80), Prefs::SeenWinning("1980")}) Engine::Prefs().Delete(key);
  EXPECT_EQ(press(true), Scenes::END_OF_WORLD);
  EXPECT_FALSE(Engine::Prefs().Has(Prefs::SeenWinning("1980")));
  Engine::Prefs().SetInt(Prefs::SeenEndOfWorld(80), 1);
  EXPECT_EQ(press(true), Scenes::END_OF_WORLD);
  EXPECT_EQ(press(true), Scenes::MAIN_MENU);
}

TEST_F(LevelEndTest, AMinigameLeadsToTheNextYearOnlyTheFirstTime) {
  Play();
  Panel().NextFromMiniGame(1981);
  // Level 19 is the first of 1982, the year after the minigame's. The second time he gets the menu
  // page of that year instead.
  EXPECT_EQ(Manager().currentLevel.number, 19);

  Play();
  Panel().NextFromMiniGame(1981);
  EXPECT_TRUE(Models::Player::Load().Screen(Models::NextScreen::MainMenu82));
}

TEST_F(LevelEndTest, AReplayStartsFromTheBeginningAndNotFromTheLastCheckpoint) {
  Play("[{use: checkpoint, at: [600, 0]}, {use: finish, at: [1200, 0]}]");
  AwaitPanel();
  // He passed the checkpoint at 600 on the way to the finish, so a record kept beyond the end
  // would start him there and not below 100.
  SendEvent(Events::GotoScene(1));
  RunFrames(1);
  AwaitSpawn();
  EXPECT_LT(X(), 100);
}
