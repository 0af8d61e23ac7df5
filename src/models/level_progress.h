#pragma once

#include <string>
#include <vector>

#include "models/base.h"

namespace Models {

// A line of the record tables. The database itself keeps one for each completed level, holding its bests.
struct LevelProgress : Base {
  static void Describe(Engine::Columns<LevelProgress>& columns);

  static int Count(int levelId);
  static std::vector<LevelProgress> HighScores(const std::vector<std::string>& years, int limit);
  static std::vector<LevelProgress> TopCollections(const std::vector<std::string>& years, int limit);
  static std::vector<LevelProgress> TopTimes(const std::vector<std::string>& years, int limit);
  static std::vector<LevelProgress> TopGold(int limit);

  std::string year;
  int level_id = 0;
  int tokens = 0;
  int kills = 0;
  int score = 0;
  int items = 0;
  int gold = 0;
  float completed_in = 0;
  // Filled only by the count query, under this name.
  int faux_count = 0;
};

}  // namespace Models
