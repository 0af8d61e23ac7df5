/*
 * Links a level to the game service: finds a minigame's leaderboard and reports achievements.
 */
#include "engine/base/log.h"
#include "engine/net/online_settings.h"
#include "engine/net/outside.h"
#include "models/level.h"

namespace Models {

std::string Level::MinigameScoreboard() const {
  return Minigame() ? Engine::Settings().GameServiceId(fmt::format("LB_MINIGAME_{}", number)) : "";
}

void Level::ReportAchievements(const std::vector<std::string>& identifiers) {
  for (const std::string& identifier : identifiers) {
    // The callback keeps its own copy of the identifier, so it does not depend on the loop
    // variable still existing when it is called.
    Engine::GameService().ReportProgress(identifier, 100, [identifier](bool delivered) {
      if (!delivered) Engine::Log::Warning("Failed to report achievement {}", identifier);
    });
  }
}

}  // namespace Models
