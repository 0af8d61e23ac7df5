#include "engine/storage/database.h"

#include <fmt/core.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/storage/save_folder_lock.h"
#include "engine/storage/set_aside.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// How long to wait for another copy of the game to finish its write.
constexpr int BUSY_MILLISECONDS = 500;

void Copy(Sqlite& from, Sqlite& to) {
  sqlite3_backup* backup = sqlite3_backup_init(to.Handle(), "main", from.Handle(), "main");
  const int result = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(to.Handle());
  sqlite3_backup_finish(backup);
  if (result != SQLITE_DONE) throw SqlError(result, sqlite3_errstr(result));
}

// The copy takes its name only once it is whole and on the disk.
void Install(Sqlite& shipped, const fs::path& save) {
  const std::string unfinished = save.string() + ".new";
  fs::create_directories(save.parent_path());
  // Any of these is left from a file that is gone, and SQLite would play a journal into the new one.
  for (const std::string& stale : {unfinished, unfinished + "-journal", save.string() + "-journal"}) {
    fs::remove(stale);
  }
  {
    Sqlite copy(unfinished);
    Copy(shipped, copy);
  }
  fs::rename(unfinished, save);
}

// The first column of every row, in order.
std::vector<std::string> Texts(Sqlite& database, const std::string& sql,
                               std::span<const SqlValue> parameters = {}) {
  std::vector<std::string> texts;
  database.Execute(sql, parameters, [&](const Sqlite::Row& row) { texts.push_back(row.Text(0)); });
  return texts;
}

std::vector<std::string> TablesOf(Sqlite& database) {
  return Texts(database, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
}

// Whether the save has every table, column and row of the shipped file, and was made for the same layout
// (or before layouts were numbered). The tables are the shipped file's own, so their names may go into the
// SQL.
bool Fits(Sqlite& save, Sqlite& shipped) {
  const auto version = [](Sqlite& database) { return Texts(database, "PRAGMA user_version").at(0); };
  const std::string made = version(save);
  if (made != "0" && made != version(shipped)) return false;
  if (!std::ranges::includes(TablesOf(save), TablesOf(shipped))) return false;
  for (const std::string& table : TablesOf(shipped)) {
    const SqlValue name[] = {table};
    const std::string columns = "SELECT name FROM pragma_table_info(?) ORDER BY name";
    if (!std::ranges::includes(Texts(save, columns, name), Texts(shipped, columns, name))) return false;
    const std::vector<std::string> key =
        Texts(shipped, "SELECT 'quote(\"' || name || '\")' FROM pragma_table_info(?) WHERE pk > 0", name);
    if (key.empty()) continue;
    const std::string rows =
        fmt::format("SELECT {} FROM \"{}\" ORDER BY 1", fmt::join(key, " || ',' || "), table);
    if (!std::ranges::includes(Texts(save, rows), Texts(shipped, rows))) return false;
  }
  return true;
}

}  // namespace

Sql& Sql::Append(std::string_view moreText, const std::vector<SqlValue>& moreParameters) {
  text += moreText;
  parameters.insert(parameters.end(), moreParameters.begin(), moreParameters.end());
  return *this;
}

Database::Database(const fs::path& shippedFile, const fs::path& save) {
  if (!fs::exists(shippedFile)) throw std::runtime_error(fmt::format("{} is missing", shippedFile.string()));
  Sqlite shipped(shippedFile);
  const auto giveUpOnFile = [&](const std::string& reason) {
    connection.reset();
    memoryOnlyNotice = fmt::format(
        "Your save cannot be used ({}). You can play, but progress is lost when you quit.", reason);
    Notices().Post(memoryOnlyNotice);
  };
  try {
    if (!save.empty() && !SaveFolderIsOurs()) {
      // Each copy would write over what the other saved.
      memoryOnlyNotice =
          "The game is already running with your save, so what you play in this copy is lost when you quit.";
      Notices().Post(memoryOnlyNotice);
      if (fs::exists(save)) {
        Sqlite file(save, Sqlite::Mode::ReadOnly);
        sqlite3_busy_timeout(file.Handle(), BUSY_MILLISECONDS);
        Copy(file, connection.emplace(":memory:"));
      } else {
        Copy(shipped, connection.emplace(":memory:"));
      }
    } else if (!save.empty()) {
      OpenFile(shipped, save);
    }
  } catch (const fs::filesystem_error& failure) {
    Log::Warning("The save cannot be used: {}", failure.what());
    giveUpOnFile(ReasonFor(failure.code()));
  } catch (const SqlError& failure) {
    Log::Warning("The save cannot be used: {}", failure.what());
    giveUpOnFile(failure.Reason());
  }
  if (!connection) Copy(shipped, connection.emplace(":memory:"));
}

void Database::OpenFile(Sqlite& shipped, const fs::path& save) {
  const auto open = [&] { sqlite3_busy_timeout(connection.emplace(save).Handle(), BUSY_MILLISECONDS); };
  if (fs::exists(save)) {
    SetAsideStrayJournalOf(save);
    open();
    const bool sound = IsSound(save);
    if (sound && Fits(*connection, shipped)) return;
    connection.reset();
    Notices().Post(fmt::format("Your save {}, so the game starts afresh. The old file is kept as {}.",
                               sound ? "does not fit this version of the game" : "was damaged",
                               SetAside(save).filename().string()));
  }
  Install(shipped, save);
  open();
}

bool Database::IsSound(const fs::path& save) {
  try {
    // To SQLite an empty file is a sound database, and a last page that is cut short ends in zeros.
    return Scalar<std::string>({"PRAGMA integrity_check(1)"}) == "ok" && !TablesOf(*connection).empty() &&
           fs::file_size(save) >= Scalar<std::uintmax_t>({"SELECT page_count * page_size"
                                                          " FROM pragma_page_count, pragma_page_size"});
  } catch (const SqlError& failure) {
    if (!failure.Damaged()) throw;
    return false;
  }
}

int Database::Execute(const Sql& sql) {
  connection->Execute(sql.text, sql.parameters);
  return sqlite3_changes(connection->Handle());
}

bool Database::Save(const std::function<void()>& writes) {
  if (!sqlite3_get_autocommit(connection->Handle())) {
    writes();
    return true;
  }
  try {
    connection->Transaction(writes);
  } catch (const SqlError& failure) {
    Log::Warning("Saving failed: {}", failure.what());
    Notices().Post(fmt::format("Your progress could not be saved ({}). What was saved before is untouched.",
                               failure.Reason()));
    lastSaveFailed = true;
    return false;
  }
  lastSaveFailed = false;
  if (!memoryOnlyNotice.empty()) Notices().Post(memoryOnlyNotice);
  return true;
}

Database::Keeping Database::State() const {
  if (!memoryOnlyNotice.empty()) return Keeping::InMemory;
  return lastSaveFailed ? Keeping::Failing : Keeping::OnDisk;
}

bool Database::Save(const Sql& write) {
  return Save([&] { Execute(write); });
}

void Database::ThrowNoRow(const Sql& sql) {
  throw std::out_of_range(fmt::format("No row for: {}", sql.text));
}

}  // namespace Engine
