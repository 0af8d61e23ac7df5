/*
 * Handles the outcome of signing in to the game service and sends it achievements and leaderboard
 * scores. ProcessAuthentication sets the gameCenter flag from the outcome, GoToGameCenter clears
 * it, and UpdateGameCenter reports scores only while it is set. Which boards get a score depends
 * on the progress made and on the current level.
 */
#include "core/game_manager.h"
#include "engine/net/online_settings.h"
#include "engine/net/outside.h"
#include "engine/storage/preferences.h"
#include "models/achievement.h"

namespace Vantor {
namespace {

// Names under `game_service_ids` in the settings. A year's board is LB_SCORES_ and the year.
constexpr const char* LB_HIGH_SCORE = "LB_HIGH_SCORE";
constexpr const char* LB_FAST_TIMES = "LB_FAST_TIMES";
constexpr const char* LB_KNIGHT_RAIDER_TIMES = "LB_KNIGHT_RAIDER_TIMES";
constexpr const char* LB_SCORES = "LB_SCORES_";

constexpr int HELICOPTER_LEVEL = 27;
constexpr float HUNDREDTHS = 100;

std::string Board(const std::string& name) { return Engine::Settings().GameServiceId(name); }

void ReportScore(std::int64_t score, const std::string& leaderboard, const std::string& subject) {
  // The subject is copied into the callback, so it outlives this call; a failed report is logged
  // and not sent again from here.
  Engine::GameService().ReportScore(score, leaderboard, [subject](bool delivered) {
    if (!delivered) Engine::Log::Warning("Failed to report {}", subject);
  });
}

}  // namespace

void GameManager::ProcessAuthentication(bool success) {
  gameCenter = success;
  if (!success) return;
  Engine::Prefs().SetInt(Prefs::HAS_GAME_CENTER, 1);
  std::vector<std::string> awarded;
  // The awards are sent again at each successful sign-in, which gives those that could not be
  // delivered earlier another chance.
  for (const Models::Achievement& achievement : Models::Achievement::Awarded()) {
    awarded.push_back(achievement.gameCenter());
  }
  Models::Level::ReportAchievements(awarded);
  Engine::GameService().ShowLeaderboards();
}

void GameManager::GoToGameCenter() {
  gameCenter = false;
  Engine::Prefs().SetInt(Prefs::HAS_GAME_CENTER, 0);
}

void GameManager::UpdateGameCenter() {
  if (gameCenter) ReportLeaderboards();
}

void GameManager::ReportLeaderboards() {
  using Models::Level;
  ReportScore(Level::HighScore(), Board(LB_HIGH_SCORE), "top_score_overall");
  if (currentPlayer.top_completed_level_number >= Models::LAST_LEVEL) {
    // The score is a whole number, so the time goes up in hundredths: 83.5 becomes 8350, and the
    // cast drops anything finer.
    ReportScore(static_cast<std::int64_t>(Level::FastestTime() * HUNDREDTHS), Board(LB_FAST_TIMES),
                "fast_times");
  }
  const std::string& year = currentLevel.year;
  if (year.empty()) return;  // No level has been played yet.
  ReportScore(Level::HighScore(year), Board(LB_SCORES + year), "score grp." + year + "_top_scores");

  if (!currentLevel.Minigame()) return;
  // MinigameScoreboard looks up a board only for a minigame, hence the return above.
  const std::string scoreboard = currentLevel.MinigameScoreboard();
  ReportScore(currentLevel.high_score, scoreboard, "score " + scoreboard);
  if (currentLevel.number == HELICOPTER_LEVEL) {
    ReportScore(currentLevel.FastestTimeAsInt(), Board(LB_KNIGHT_RAIDER_TIMES),
                "score grp.knight_riader_times");
  }
}

}  // namespace Vantor
