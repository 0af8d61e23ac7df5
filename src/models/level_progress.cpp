/*
 * Reads the record tables from level_progresses, turning rows into records through the column map
 * in Describe. The three rankings that can be narrowed to some years share Top and differ only in
 * the sort order they hand it; the gold ranking and the count have statements of their own.
 */
#include "models/level_progress.h"

#include <fmt/format.h>

#include "engine/storage/database.h"

namespace Models {
namespace {

// Straight after the builder's closing bracket. The limit is written into the text; only the years are
// outside values.
std::vector<LevelProgress> Top(const std::vector<std::string>& years, const char* order, int limit) {
  // A placeholder cannot stand for a column or a direction, so the order goes in as text and must
  // stay a constant of this file, never outside input.
  return Base::DB().Query<LevelProgress>(
      Base::BuildSql("level_progresses", years).Append(fmt::format("ORDER BY {} LIMIT {}", order, limit)));
}

}  // namespace

void LevelProgress::Describe(Engine::Columns<LevelProgress>& columns) {
  columns.Add("id", &LevelProgress::id)
      .Add("year", &LevelProgress::year)
      .Add("level_id", &LevelProgress::level_id)
      .Add("tokens", &LevelProgress::tokens)
      .Add("kills", &LevelProgress::kills)
      .Add("score", &LevelProgress::score)
      .Add("items", &LevelProgress::items)
      .Add("gold", &LevelProgress::gold)
      .Add("completed_in", &LevelProgress::completed_in)
      .Add("faux_count", &LevelProgress::faux_count);
}

// An aggregate without GROUP BY gives one row even when nothing matches, so a level without
// records yields 0.
int LevelProgress::Count(int levelId) {
  return DB()
      .QueryOne<LevelProgress>(
          {"select count(*) as faux_count from level_progresses WHERE level_id = ?", {levelId}})
      .faux_count;
}

std::vector<LevelProgress> LevelProgress::HighScores(const std::vector<std::string>& years, int limit) {
  return Top(years, "score DESC", limit);
}

std::vector<LevelProgress> LevelProgress::TopCollections(const std::vector<std::string>& years, int limit) {
  return Top(years, "items DESC", limit);
}

std::vector<LevelProgress> LevelProgress::TopTimes(const std::vector<std::string>& years, int limit) {
  return Top(years, "completed_in ASC", limit);
}

std::vector<LevelProgress> LevelProgress::TopGold(int limit) {
  return DB().Query<LevelProgress>({"SELECT * from level_progresses ORDER BY gold DESC LIMIT ?", {limit}});
}

}  // namespace Models
