#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Database;
struct Sql;
template <class Record>
class Columns;
}  // namespace Engine

namespace Models {

inline constexpr int LAST_LEVEL = 44;
inline constexpr std::array<std::string_view, 5> YEARS{"1980", "1981", "1982", "1983", "1984"};
// The last level of each of YEARS.
inline constexpr std::array<int, 5> END_LEVELS{9, 18, 27, 36, LAST_LEVEL};

// A row of the progress database, with members named like its columns.
//
// A lookup that finds no row throws std::out_of_range. A write that fails never throws: it is rolled back,
// the player is told through Engine::Notices(), and the operation returns false.
struct Base {
  static Engine::Database& DB();

  // "SELECT * from TABLE WHERE (year = ? OR ...)" with the years bound, for the caller to add to.
  static Engine::Sql BuildSql(std::string_view table, const std::vector<std::string>& years);

  // The local time in ISO 8601, such as 1984-12-18T01:25:00.0000000+01:00.
  static std::string Now();
  // The local time in steps of 100 nanoseconds since the start of the year 1.
  static std::int64_t NowInTicks();

  int id = 0;
};

// The result of a count query.
struct RecordCount : Base {
  static void Describe(Engine::Columns<RecordCount>& columns);

  int Count = 0;
};

}  // namespace Models
