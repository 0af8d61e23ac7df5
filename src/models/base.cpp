/*
 * Supplies the records with the database handle, the start of a query by year and the local time
 * as text or as ticks. Each time call builds its own Moment, so its date and ticks come from one
 * clock reading.
 */
#include "models/base.h"

#include <fmt/chrono.h>

#include <chrono>
#include <stdexcept>

#include "engine/storage/database.h"
#include "engine/storage/database_access.h"

namespace Models {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
constexpr std::chrono::seconds FROM_YEAR_ONE_TO_1970{62'135'596'800};

// The wall clock, as a local date and as ticks since 1970.
struct Moment {
  // The next two members are computed from this one, so it must stay declared first.
  std::chrono::system_clock::time_point time = std::chrono::system_clock::now();
  std::tm local = fmt::localtime(std::chrono::system_clock::to_time_t(time));
  Ticks ticks = std::chrono::duration_cast<Ticks>(time.time_since_epoch());
};

}  // namespace

Engine::Database& Base::DB() { return Engine::DatabaseAccess::Handle(); }

Engine::Sql Base::BuildSql(std::string_view table, const std::vector<std::string>& years) {
  // An empty list would leave "WHERE ()", which is not valid SQL.
  if (years.empty()) throw std::invalid_argument("A selection by year needs at least one year");
  const std::vector<std::string_view> terms(years.size(), "year = ?");
  // The parentheses keep a condition appended with AND applying to the whole list of years.
  return {fmt::format("SELECT * from {} WHERE ({})", table, fmt::join(terms, " OR ")),
          {years.begin(), years.end()}};
}

std::string Base::Now() {
  const Moment now;
  // The sign is written separately: an offset of -12600 seconds gives 210 minutes and prints as
  // "-03:30".
  const long minutes = std::abs(now.local.tm_gmtoff) / 60;
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:07}{}{:02}:{:02}", now.local,
                     now.ticks.count() % Ticks::period::den, now.local.tm_gmtoff < 0 ? '-' : '+',
                     minutes / 60, minutes % 60);
}

std::int64_t Base::NowInTicks() {
  const Moment now;
  return (now.ticks + FROM_YEAR_ONE_TO_1970 + std::chrono::seconds(now.local.tm_gmtoff)).count();
}

void RecordCount::Describe(Engine::Columns<RecordCount>& columns) {
  columns.Add("Count", &RecordCount::Count);
}

}  // namespace Models
