/*
 * Keeps the mark for a year finished in solid gold and reads the names that years go by, mapping
 * the tables years and worlds to records.
 */
#include "models/year.h"

#include "engine/storage/database.h"

namespace Models {

void Year::Describe(Engine::Columns<Year>& columns) {
  columns.Add("id", &Year::id).Add("year", &Year::year).Add("solid_gold", &Year::solid_gold);
}

bool Year::SetSolidGoldFor(const std::string& year) {
  // Changes an existing row only: a year without one stays unmarked, and no row is added.
  return DB().Save({"UPDATE years SET solid_gold = 1 WHERE year = ?", {year}});
}

bool Year::HasSolidGoldFor(const std::string& year) {
  return DB().QueryOne<Year>({"SELECT * FROM YEARS WHERE year = ?", {year}}).solid_gold == 1;
}

void World::Describe(Engine::Columns<World>& columns) {
  columns.Add("id", &World::id)
      .Add("name", &World::name)
      .Add("status", &World::status)
      .Add("year", &World::year);
}

World World::Load(int id) { return DB().QueryOne<World>({"SELECT name FROM worlds WHERE id = ?;", {id}}); }

std::vector<World> World::LoadWorlds() {
  return DB().Query<World>({"SELECT * FROM worlds ORDER BY year ASC"});
}

}  // namespace Models
