/*
 * Checks which scores and achievements the game reports to a game service. The fixture installs a
 * service that notes what it is asked in calls and then fails through the base class, which the
 * game logs in messages. The tests compare both lists: calls for what was asked, messages for how
 * the failure was told.
 */
#include "core/game_manager.h"
#include "engine/net/online_settings.h"
#include "engine/net/outside.h"
#include "engine/storage/database.h"
#include "engine/storage/preferences.h"
#include "models/achievement.h"
#include "support/scene_test.h"

namespace {

using testing::ElementsAre;
using Vantor::Game;

// Notes each report, and then fails it as the desktop does.
struct NotingServices final : Engine::GameServices {
  explicit NotingServices(std::vector<std::string>& calls) : calls(calls) {}

  void ReportScore(std::int64_t score, const std::string& board, const Completion& done) override {
    calls.push_back(fmt::format("{} {}", board, score));
    GameServices::ReportScore(score, board, done);
  }
  void ReportProgress(const std::string& achievement, double percent, const Completion& done) override {
    calls.push_back(fmt::format("{} {}%", achievement, percent));
    GameServices::ReportProgress(achievement, percent, done);
  }
  void ShowLeaderboards() override { calls.emplace_back("leaderboards"); }

  // The list belongs to the fixture, so a test can read it although the service itself is handed
  // over to OutsideWorld.
  std::vector<std::string>& calls;
};

class GameServiceTest : public SceneTest {
 protected:
  GameServiceTest() {
    Engine::Use<Engine::OutsideWorld>().gameServices = std::make_unique<NotingServices>(calls);
    Load("[]");
  }

  std::vector<std::string> calls;
};

TEST_F(GameServiceTest, ASignInReportsTheAwardedAchievements) {
  Models::Base::DB().Execute(
      {"UPDATE achievements SET android_name = 'wall' WHERE sort_name = 'wall_cleared'"});
  Models::Achievement::FindBySortName("wall_cleared").Add();
  Game().ProcessAuthentication(true);
  EXPECT_THAT(messages, ElementsAre("Failed to report achievement wall"));

  // Neither the refused sign-in nor the update after it reports the achievement again: wall stands
  // in the list once.
  Game().ProcessAuthentication(false);
  Game().UpdateGameCenter();
  EXPECT_THAT(calls, ElementsAre("wall 100%", "leaderboards"));
  EXPECT_EQ(Engine::Prefs().GetInt("HasGameCenter"), 1);
  Game().GoToGameCenter();
  // The default of 1 makes a missing key fail, so a 0 must have been stored.
  EXPECT_EQ(Engine::Prefs().GetInt("HasGameCenter", 1), 0);
}

TEST_F(GameServiceTest, TheLevelAndTheProgressChooseTheLeaderboards) {
  Engine::Settings().gameServiceIds = {{"LB_HIGH_SCORE", "all"},
                                       {"LB_FAST_TIMES", "times"},
                                       {"LB_SCORES_1982", "year"},
                                       {"LB_MINIGAME_27", "cave"},
                                       {"LB_KNIGHT_RAIDER_TIMES", "flight"}};
  // Equal values in all levels make the sums countable: 440 is 44 levels of 10 points, and 90 is
  // nine of them. The flight time of 1.255 s goes out as 125 whole hundredths.
  Models::Base::DB().Execute(
      {"UPDATE levels SET high_score = 10, fastest_time = 1.255, status = 'completed'"});
  Game().gameCenter = true;
  const auto report = [&](int level, int top) {
    // Emptying both lists lets each report stand alone. The messages of the last one remain for
    // the check that follows.
    calls.clear();
    messages.clear();
    Game().currentLevel = Models::Level::Load(level);
    Game().currentPlayer.top_completed_level_number = top;
    Game().UpdateGameCenter();
    return calls;
  };

  EXPECT_THAT(report(19, 43), ElementsAre("all 440", "year 90"));
  EXPECT_THAT(report(27, 44),
              ElementsAre("all 440", testing::StartsWith("times 5"), "year 90", "cave 10", "flight 125"));
  EXPECT_THAT(messages,
              ElementsAre("Failed to report top_score_overall", "Failed to report fast_times",
                          "Failed to report score grp.1982_top_scores", "Failed to report score cave",
                          "Failed to report score grp.knight_riader_times"));

  // Before any level is played there is no year to report.
  calls.clear();
  // The top completed level is still 44, so the fast times stay, while the boards for the year,
  // the cave and the flight go with the level.
  Game().currentLevel = {};
  Game().UpdateGameCenter();
  EXPECT_THAT(calls, ElementsAre("all 440", testing::StartsWith("times 5")));
}

}  // namespace
