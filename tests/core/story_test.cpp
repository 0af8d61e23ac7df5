/*
 * Runs the scenes that tell the story, from intro and tutorial to the ending of each year and the
 * last movie, and checks what they show and which scene follows. The fixture starts the game, then
 * a test opens a scene by name or loads a small one of its own and waits with Reaches for the
 * next. The year that ended and what has been seen pass between scenes through the preferences.
 */
#include "backend/movie_file.h"
#include "core/game_manager.h"
#include "engine/animation/timeline.h"
#include "engine/input/input.h"
#include "engine/storage/database.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "support/scene_test.h"
#include "ui/type_writer.h"

namespace {

using Engine::Prefs;
using testing::Contains;
using testing::HasSubstr;

class StoryTest : public SceneTest {
 protected:
  StoryTest() {
    // Set before Start, so that a movie wanted by the very first scene already finds its opener.
    Engine::Use<Engine::MovieSupport>().open = Backend::OpenMovie;
    game->Start();
    RunFrames(1);
  }

  // Gives false when the time runs out. A short limit also shows that nothing else was played on
  // the way.
  bool Reaches(const std::string& scene, float seconds = 30) {
    return RunUntil([&] { return Engine::Scenes().SceneName() == scene; }, seconds);
  }
  void Open(const std::string& scene) { Engine::Scenes().LoadSceneNow(scene); }
  std::string Words(const std::string& path) { return The<Engine::Text>(path).text; }
};

TEST_F(StoryTest, AFirstStartRunsIntroAndTutorialByItselfAndALaterOneDoesNot) {
  // The order counts, since && waits for each scene only after the one before it. The second start
  // must reach the menu within a tenth of a second, which leaves no room for the intro.
  EXPECT_TRUE(Reaches("intro", 0) && Reaches("Tutorial") && Reaches("MainMenu"));
  Open("Bootstrap");
  EXPECT_TRUE(Reaches("MainMenu", 0.1f));
}

TEST_F(StoryTest, ALessonShowsItsLinesInTurnKeepsTheOnesThatStayAndThenGoesToTheMenu) {
  Load(R"([{name: Lesson, Tutorial::Step: {timing: [1, 1, 1], stay: [true, false, false],
             actions: [None, None, None]}, children: [{name: A}, {name: B}, {name: C}]}])");
  // The checks fall in the middle of each one-second step, at 0.5, 1.5 and 2.5. A is marked to
  // stay and remains, while B goes as C comes.
  RunSeconds(0.5f);
  EXPECT_TRUE(Shown("Lesson/A") && !Shown("Lesson/B"));
  RunSeconds(1);
  EXPECT_TRUE(Shown("Lesson/A") && Shown("Lesson/B"));
  RunSeconds(1);
  EXPECT_TRUE(Shown("Lesson/A") && !Shown("Lesson/B") && Shown("Lesson/C"));
  // Hidden and shown again, it picks up where it was.
  Object("Lesson").SetActive(false);
  // Longer than the half second the lesson has left, so one that ran on while hidden would have a
  // load pending by now.
  RunSeconds(2);
  Object("Lesson").SetActive(true);
  EXPECT_FALSE(Engine::Scenes().LoadPending());
  EXPECT_TRUE(Reaches("MainMenu", 1));
}

TEST_F(StoryTest, ALessonWithoutARunnerStillClearsAwayItsLines) {
  Load(R"([{name: Lesson, Tutorial::Step: {
             timing: [0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 5],
             stay: [true, true, true, true, true, true, true, true, true, true, true, true],
             actions: [Jump, None, None, None, None, None, None, None, None, None, None, HideMemorabilia]},
           children: [{name: L0}, {name: L1}, {name: L2}, {name: L3}, {name: L4}, {name: L5}, {name: L6},
                      {name: L7}, {name: L8}, {name: L9}, {name: L10}, {name: L11}]}])");
  // Eleven steps of 0.1 seconds are over after 1.1, so the twelfth is current. Its action has
  // hidden its line although stay is true. The Jump of the first step finds no runner and must not
  // hold up the rest.
  RunSeconds(2);
  EXPECT_TRUE(Shown("Lesson/L0") && Shown("Lesson/L10"));
  EXPECT_FALSE(Shown("Lesson/L11"));
}

TEST_F(StoryTest, EachYearsEndingTellsOfItsLossAndLeadsOn) {
  const std::pair<int, std::string> endings[] = {
      {80, "story_3"}, {81, "story_2"}, {82, "MainMenu"}, {83, "1983_to_1984"}, {84, "story_5"}};
  for (const auto& [year, next] : endings) {
    Prefs().SetInt("endOfWorld", year);
    Open("end_of_world");
    RunSeconds(11);
    EXPECT_EQ(Words("Lost"), fmt::format("YOU FAILED TO RESCUE 19{}", year));
    // The lines of a year restored are written for a year that is.
    EXPECT_EQ(The<Vantor::TypeWriter>("Restored").textToWrite.back(), "1980 HAS BEEN RESTORED");
    // The next year becomes current, except that 1984 is the last and stays.
    EXPECT_EQ(Vantor::Game().currentWorld, fmt::format("19{}", std::min(year + 1, 84)));
    EXPECT_TRUE(Reaches(next)) << year;
  }
}

TEST_F(StoryTest, AnEndingWithNoYearStoredIsThatOfTheFirstYear) {
  Prefs().Delete("endOfWorld");
  Open("end_of_world");
  RunFrames(1);
  // The missing year is read as 80, and that ending is marked as seen within the first frame.
  EXPECT_EQ(Prefs().GetInt("seenEndOfWorld80"), 1);
  EXPECT_TRUE(Reaches("story_3"));
}

TEST_F(StoryTest, AYearAllInGoldIsShownRestoredAndTheMenuOpensOnTheShelves) {
  // Only the gold of 1982 is completed, which must be enough to choose the winning timeline for
  // that year.
  Models::Base::DB().Execute({"UPDATE levels SET gold_collected = gold_total WHERE year = '1982'"});
  Prefs().SetInt("endOfWorld", 82);
  Open("end_of_world");
  EXPECT_TRUE(RunUntil([&] { return The<Engine::Timeline>("Director/winning").Playing(); }));
  EXPECT_FALSE(The<Engine::Timeline>("Director/losing").Playing());
  EXPECT_EQ(The<Vantor::TypeWriter>("Restored").textToWrite.back(), "1982 HAS BEEN RESTORED");
  EXPECT_EQ(Prefs().GetInt("seenEndOfWorld82"), 1);
  EXPECT_TRUE(Reaches("MainMenu"));
  EXPECT_TRUE(Models::Player::Load().Screen(Models::NextScreen::Inventory));
}

TEST_F(StoryTest, TheTimeCarStopsOnItsMarkAndTheMenuFollows) {
  Open("story_3");
  RunSeconds(14);
  const float stoppedAt = Object("Time Car").Position().x;
  EXPECT_NEAR(stoppedAt - Object("Main Camera").Position().x, 130, 5);
  // Two more seconds without movement show that the car has stopped and was not merely passing the
  // mark at 14 seconds.
  RunSeconds(2);
  EXPECT_EQ(Object("Time Car").Position().x, stoppedAt);
  EXPECT_TRUE(Reaches("MainMenu", 2));
}

TEST_F(StoryTest, TheLastMovieCanBeSkippedOnlyOnceItHasBeenSeen) {
  for (const bool seen : {false, true}) {
    Open("story_6");
    RunFrames(5);
    Engine::Input().ReportKey(Engine::Key::A, true);
    // Pressed and released with no frame between, so the press has to be noticed even though the
    // key is already up. The first pass ignores it and plays to the end, which marks the movie as
    // seen; the second is cut short by it.
    Engine::Input().ReportKey(Engine::Key::A, false);
    RunFrames(5);
    EXPECT_EQ(Shown("Saved"), seen);
    EXPECT_TRUE(RunUntil([&] { return Shown("Saved"); }));
  }
}

TEST_F(StoryTest, AMovieThatCannotBePlayedIsLoggedAndSkipped) {
  Load("[{Builder::PlayMovie: {onLoad: true, movie: ../project.yaml}}]");
  EXPECT_TRUE(Reaches("MainMenu", 0.1f));
  EXPECT_THAT(messages, Contains(HasSubstr("skipping ../project.yaml")));
}

TEST_F(StoryTest, AWriterLoopsOverItsLinesAndDoesNotHangWithoutAny) {
  Load(R"([{name: Empty, Text: {}, Vantor::TypeWriter: {loop: true}},
           {name: Two, Text: {}, Vantor::TypeWriter: {loop: true, textToWrite: [ab, c]}}])");
  std::string seen;
  // Notes the text each time it differs from the frame before. The lines ab and c appear as a, ab,
  // blank, c, blank and a again, and each blank adds a bare bar. A writer with no lines that
  // looked for its next one forever would never let these frames finish.
  for (std::string last; seen.size() < 12; RunFrames(1)) {
    if (std::exchange(last, Words("Two")) != Words("Two")) seen += last + "|";
  }
  EXPECT_THAT(seen, testing::StartsWith("a|ab||c||a|"));
}

}  // namespace
