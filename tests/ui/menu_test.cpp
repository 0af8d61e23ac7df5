/*
 * Walks through the main menu as a player would: the pages of the years, the settings, the level
 * buttons and quitting, and the events that the buttons send. OpenMenu loads the menu afresh, so
 * calling it again in a test checks what survives a reload. Page and LevelButtons sum up what is
 * on show, and the rest is read from stored preferences, the manager and the sounds heard.
 */
#include "engine/base/application.h"
#include "engine/storage/preferences.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/screens.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/touches.h"
#include "support/heard.h"
#include "support/level_test.h"

namespace {

using Engine::Screens;
using testing::ElementsAre;

class MenuTest : public LevelTest {
 protected:
  void OpenMenu() {
    SendEvent("LoadMainMenu");
    RunSeconds(1);
  }

  void Tap(std::string_view name) {
    EXPECT_EQ(Engine::Touches().Tap(name), Engine::TouchRouter::TapResult::Tapped) << name;
    RunSeconds(0.3f);
  }

  // The pages on show, joined, so that two at once fail a test.
  static std::string Page() {
    std::string pages;
    for (const char* page :
         {"1980", "1981", "1982", "1983", "1984", "SettingsMenu", "DifficultySettings", "SoundSettings"}) {
      if (Screens().IsVisible(page)) pages += page;
    }
    return pages;
  }

  static std::vector<std::string> LevelButtons() {
    // Goes by what a finger could reach, so a level button that is hidden does not count as
    // offered.
    auto names = Engine::Touches().ReachableNames();
    std::erase_if(names, [](const std::string& name) { return !name.starts_with("Level "); });
    return names;
  }
};

TEST_F(MenuTest, ANewPlayerIsOfferedLevelOneAloneAndReturnStartsIt) {
  OpenMenu();
  EXPECT_EQ(Page(), "1980");
  EXPECT_THAT(LevelButtons(), ElementsAre("Level 1"));
  EXPECT_FALSE(Shown("Level 1/star"));
  // A single key press stands for the whole choice, as level 1 is the one that Return starts.
  Engine::Input().ReportKey(Engine::Key::Return, true);
  RunFrames(1);
  EXPECT_EQ(Engine::Scenes().SceneIndex(), 1);
}

TEST_F(MenuTest, ALevelWonWithAllItsGoldGetsAStarAndOpensTheNext) {
  Play();
  using enum Models::CultureItem::Formats;
  for (const auto format : {Cassette, VHS, Cartridge}) Manager().currentLevel.AddCollectorsItem(format, 1, 1);
  Manager().EndLevel(true);
  OpenMenu();
  SendEvent(Events::GOTO_MAIN_MENU);
  RunFrames(1);
  EXPECT_THAT(LevelButtons(), ElementsAre("Level 1", "Level 2"));
  EXPECT_TRUE(Shown("Level 1/star"));
  EXPECT_FALSE(Shown("Level 2/star"));
  // The total belongs to the year on show: 1 in 1980, and 0 once the page is turned to 1981.
  EXPECT_EQ(The<Engine::Text>("VHS Total/Count").text, "1");
  Tap("Forward");
  EXPECT_EQ(The<Engine::Text>("VHS Total/Count").text, "0");
}

TEST_F(MenuTest, TheSettingsLieBeyondEitherEndOfTheYears) {
  OpenMenu();
  // Each step starts where the last one ended. From 1980 Rewind reaches the settings and a second
  // one stays there. Forward from the settings goes to 1980 whichever year they were opened from,
  // which is why it follows 1982 too.
  const std::pair<const char*, const char*> steps[] = {
      {"Rewind", "SettingsMenu"},
      {"Rewind", "SettingsMenu"},
      {"Forward", "1980"},
      {"Forward", "1981"},
      {"Forward", "1982"},
      {"Settings", "SettingsMenu"},
      {"Back", "1982"},
      // The way back leaves the settings flag up until a year is turned to.
      {"Forward", "1980"},
      {"Forward", "1981"},
      {"Rewind", "1980"},
      {"Rewind", "SettingsMenu"},
      {"Sound Page", "SoundSettings"},
      {"Forward", "1980"},
  };
  for (const auto& [button, page] : steps) {
    Tap(button);
    RunSeconds(0.1f);
    ASSERT_EQ(Page(), page) << "after " << button;
    // The world stays a year even while a settings page is up.
    ASSERT_TRUE(Manager().currentWorld.starts_with("198"));
  }
  OpenMenu();
  EXPECT_EQ(Page(), "1980");
}

TEST_F(MenuTest, TheMenuOpensOnThePageLastLookedAt) {
  Engine::Prefs().SetString(Prefs::CURRENT_WORLD, "1982");
  Manager().currentPlayer.SetNextScreenToMainMenu("1984");
  OpenMenu();
  EXPECT_EQ(Page(), "1982") << "a year's main page asked for by the player record changes nothing";
  Tap("Forward");
  OpenMenu();
  EXPECT_EQ(Page(), "1983");
  // Stored, but not a year, so the menu falls back to the first one. With nothing stored at all,
  // below, it opens on the settings.
  Engine::Prefs().SetString(Prefs::CURRENT_WORLD, "Settings");
  OpenMenu();
  EXPECT_EQ(Page(), "1980");

  Engine::Prefs().DeleteAll();
  OpenMenu();
  EXPECT_EQ(Page(), "SettingsMenu");
}

TEST_F(MenuTest, NewGoldOpensTheShelfOfItsOwnYearOnce) {
  const std::string menu =
      R"([{name: MainMenu, Element: {}}, {name: InventoryMenu, active: false, Element: {}},
                               {name: 1981 Label, active: false, Element: {}}])";
  // The shelves are asked for by the player record, and the level picks the year: 1981 starts at
  // level 10, so level 12 falls in it.
  Manager().currentPlayer.SetNextScreen(Models::NextScreen::Inventory);
  Manager().levelForSummary = 12;
  Load(menu, Scenes::MAIN_MENU);
  RunSeconds(1);
  EXPECT_THAT(Screens().VisibleNames(), ElementsAre("InventoryMenu", "1981 Label"));
  // The request was used up by the first load, so the same scene now opens on the main menu.
  Load(menu, Scenes::MAIN_MENU);
  RunSeconds(1);
  EXPECT_THAT(Screens().VisibleNames(), ElementsAre("MainMenu"));
}

TEST_F(MenuTest, TheSettingsStartAtTheGamesDefaultsAndAreKept) {
  OpenMenu();
  Tap("Settings");
  Tap("Difficulty Page");
  EXPECT_EQ(The<Engine::Dropdown>("Difficulty").Value(), 0) << "with nothing stored";
  Tap("Difficulty");
  // With a list open Escape closes only that list, and the page under it must stay.
  Engine::Input().ReportKey(Engine::Key::Escape, true);
  RunFrames(1);
  Engine::Input().ReportKey(Engine::Key::Escape, false);
  EXPECT_FALSE(Shown("Difficulty/Dropdown List")) << "Escape closes the open list first";
  EXPECT_EQ(Page(), "DifficultySettings");
  Tap("Speed");
  Tap("Skateboard");
  EXPECT_EQ(Engine::Prefs().GetInt(Prefs::SPEED), 1);
  // The difficulty list was opened and closed without a choice, so nothing may be stored for it.
  EXPECT_FALSE(Engine::Prefs().Has(Prefs::DIFFICULTY));

  Heard& heard = Heard::Listen();
  Tap("Back");
  Tap("Sound Page");
  EXPECT_FLOAT_EQ(The<Engine::Slider>("Music Volume").Value(), 0.65f);
  EXPECT_EQ(The<Engine::Slider>("Effects Volume").Value(), 1);
  // A tap on a slider lands in its middle and sets it to about a half.
  Tap("Music Volume");
  Tap("Effects Volume");
  EXPECT_NEAR(heard.mix.effectsVolume, 0.5f, 0.01f);
  RunSeconds(30);
  // Once the effects volume is changed a sample is heard, ten times in 30 seconds.
  EXPECT_EQ(heard.Count("Jump"), 10);

  OpenMenu();
  Tap("Settings");
  Tap("Sound Page");
  EXPECT_NEAR(The<Engine::Slider>("Music Volume").Value(), 0.5f, 0.01f);
  // The mixer gets nine tenths of the music slider, 0.45 for 0.5, while the effects volume went
  // through unchanged.
  EXPECT_NEAR(heard.mix.musicVolume, 0.45f, 0.01f);
}

TEST_F(MenuTest, SoundComesBackOnAfterAReloadInSilence) {
  OpenMenu();
  SendEvent("SoundOff");
  OpenMenu();
  EXPECT_EQ(Engine::Audio().ListenerVolume(), 0);
  Tap("Settings");
  Tap("Sound Page");
  // This button shows that the sound is off, and tapping it turns the sound on.
  Tap("SoundOFF");
  EXPECT_EQ(Engine::Audio().ListenerVolume(), 1);
}

TEST_F(MenuTest, QuittingAsksFirst) {
  OpenMenu();
  Tap("Quit");
  Tap("Stay");
  EXPECT_FALSE(Engine::App().quitting);
  Tap("Quit");
  // The first Quit only opens the question, so a second button has to confirm it.
  Tap("Quit Game");
  EXPECT_TRUE(Engine::App().quitting);
}

TEST_F(MenuTest, EventsThatNameNoLevelAreIgnored) {
  // A value to be kept: an event that is ignored must not reset the count either.
  Manager().deathCount = 2;
  for (const char* event :
       {"", "play", "Goto_Scene_", "Goto_Scene_0", "Goto_Scene_45", "Goto_Scene_-1", "Goto_Scene_1x",
        "XGoto_Scene_1", "Goto_Scene_99999999999", "Load_Scene_1", "GotoGameCenter"}) {
    SendEvent(event);
    EXPECT_FALSE(Engine::Scenes().LoadPending()) << event;
  }
  EXPECT_EQ(Manager().deathCount, 2);
}

TEST_F(MenuTest, AButtonMayOnlySendAnEventThatTheMenuAnswers) {
  for (const char* event : {"GotoMainMenu", "1982", "Goto_Scene_12", "Load_Scene_3", "ShowCredits"}) {
    // Doubled braces come out as single ones, as the text goes through fmt before it is read as
    // YAML.
    Load(fmt::format("[{{name: Screen, Canvas: {{}}, children: [{{use: ui/button, event: {}}}]}}]", event));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << event;
  }
  Load("[{name: Screen, Canvas: {}, children: [{use: ui/button, event: GotoMainMenus}]}]");
  // The error is logged while the scene loads, with no tap needed. Taking it here also keeps it
  // from failing the test.
  EXPECT_THAT(TakeErrors(),
              ElementsAre(testing::HasSubstr(
                  "test.yaml:1: unknown game event 'GotoMainMenus'; did you mean 'GotoMainMenu'?")));
}

TEST_F(MenuTest, TheSoundPagesStandInForTheYearAndStepToEitherEnd) {
  OpenMenu();
  SendEvent("1982");
  // With a sound page up, Rewind goes round to the last year, whereas from the settings page
  // itself it stays put.
  const struct {
    const char *page, *step, *year;
  } cases[] = {{"ShowSoundSettings", "Rewind", "1984"}, {"ShowMusicSettings", "Forward", "1980"}};
  for (const auto& [page, step, year] : cases) {
    SendEvent("ShowSettings");
    // Sent straight to the object and not as a game event, so it reaches the page without a
    // button.
    Object("PersistentObject").Send(page);
    EXPECT_EQ(Manager().currentWorld, "Settings") << page;
    SendEvent(step);
    RunFrames(1);
    EXPECT_EQ(Page(), year) << page;
  }
}

}  // namespace
