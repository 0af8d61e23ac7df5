/*
 * Runs SQL over one SQLite connection and turns SQLite's result codes into exceptions with words
 * for the player. Execute gets a statement from the cache through Prepared, binds its parameters
 * with Binder, then steps it and hands each row to the caller. Check stands behind opening,
 * preparing, binding and stepping, and throws an SqlError for any result but OK or DONE.
 * Transaction brackets a caller's writes with statements that also go through Execute.
 */
#include "engine/storage/sqlite.h"

#include <sqlite3.h>

namespace Engine {
namespace {

struct Binder {
  int operator()(std::nullptr_t) const { return sqlite3_bind_null(statement, index); }
  int operator()(int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
  int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
  int operator()(const std::string& value) const {
    // SQLITE_TRANSIENT has SQLite copy the text, so the parameter need not outlive the binding.
    return sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()),
                             SQLITE_TRANSIENT);
  }

  sqlite3_stmt* statement;
  int index;
};

}  // namespace

bool SqlError::Damaged() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }

std::string SqlError::Reason() const {
  // An extended code keeps its primary code in the low byte: SQLITE_IOERR_WRITE is 778, and 778 &
  // 0xff is 10, SQLITE_IOERR.
  switch (code & 0xff) {
    case SQLITE_FULL:
      return "the disk is full";
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return "the file may not be written";
    case SQLITE_CANTOPEN:
      return "the file cannot be opened";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "another program is using the file";
    case SQLITE_IOERR:
      return "the disk would not read or write it";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return "the file is damaged";
    default:
      return "the file could not be used";
  }
}

std::string ReasonFor(const std::error_code& failure) {
  using enum std::errc;
  const std::errc kind{failure.value()};
  // Another category may give the same number a different meaning, so its values are never
  // compared with std::errc.
  if (failure.category() != std::generic_category() && failure.category() != std::system_category()) {
    return "the folder could not be used";
  }
  switch (kind) {
    case no_space_on_device:
      return "the disk is full";
    case permission_denied:
    case operation_not_permitted:
    case read_only_file_system:
      return "the folder may not be written";
    case not_a_directory:
    case file_exists:
      return "a file stands where the folder should be";
    case no_such_file_or_directory:
      return "the folder is missing";
    default:
      return "the folder could not be used";
  }
}

int Sqlite::Row::Columns() const { return sqlite3_column_count(statement); }
// The view borrows SQLite's memory, which goes when the statement is finalized, so copy a name
// that must last longer.
std::string_view Sqlite::Row::Name(int column) const { return sqlite3_column_name(statement, column); }
int64_t Sqlite::Row::Integer(int column) const { return sqlite3_column_int64(statement, column); }
double Sqlite::Row::Real(int column) const { return sqlite3_column_double(statement, column); }

std::string Sqlite::Row::Text(int column) const {
  const unsigned char* text = sqlite3_column_text(statement, column);
  // SQLite returns a null pointer for NULL, from which a std::string must not be built.
  return text ? reinterpret_cast<const char*>(text) : "";
}

SqlValue Sqlite::Row::Value(int column) const {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
      return nullptr;
    case SQLITE_INTEGER:
      return Integer(column);
    case SQLITE_FLOAT:
      return Real(column);
    default:
      // Blobs land here as well as texts, and are cut at their first zero byte.
      return Text(column);
  }
}

// The cached statements are finalized first, because `statements` is declared after `connection`
// and so is destroyed before it.
void Sqlite::Closer::operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
void Sqlite::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Sqlite::Sqlite(const std::string& path, Mode mode) {
  sqlite3* opened = nullptr;
  const int flags =
      mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  const int result = sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
  // SQLite usually hands back a connection even when opening fails. Owning it before the check
  // gets it closed when the constructor throws, and lets Check read its message.
  connection.reset(opened);
  Check(result);
}

void Sqlite::Execute(std::string_view sql, std::span<const SqlValue> parameters,
                     const std::function<void(const Row&)>& eachRow) {
  // The deleter resets the statement instead of finalizing it, because the cache owns it. This
  // also happens when a binding, a step or `eachRow` throws. `eachRow` must not run the same SQL
  // text, since it would be given this very statement halfway through its rows.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(Prepared(sql), sqlite3_reset);
  // A reset keeps the old bindings. Without this, a call with fewer parameters would reuse values
  // from the one before; now they read as NULL.
  sqlite3_clear_bindings(statement.get());
  int index = 0;
  // SQLite counts parameters from 1, hence the increment before use.
  for (const SqlValue& parameter : parameters) Check(std::visit(Binder{statement.get(), ++index}, parameter));

  int result;
  while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
    if (eachRow) eachRow(Row(statement.get()));
  }
  Check(result);
}

void Sqlite::Transaction(const std::function<void()>& writes) {
  // Takes the write lock at once, so a busy database fails before `writes` has run. It stands
  // outside the try, so that a failed begin, as inside another transaction, rolls nothing back
  // here.
  Execute("begin immediate");
  try {
    writes();
    Execute("commit");
  } catch (...) {
    // Called directly because Execute would throw on failure and replace the exception being
    // passed on.
    sqlite3_exec(Handle(), "rollback", nullptr, nullptr, nullptr);  // Fails harmlessly if SQLite has done it.
    throw;
  }
}

void Sqlite::Check(int result) const {
  // The message belongs to the connection's latest call, so check a result before making another.
  if (result != SQLITE_OK && result != SQLITE_DONE) throw SqlError(result, sqlite3_errmsg(Handle()));
}

sqlite3_stmt* Sqlite::Prepared(std::string_view sql) {
  // Statements are found by their exact text and kept as long as the connection, so pass changing
  // values as parameters rather than writing them into the SQL.
  if (const auto known = statements.find(sql); known != statements.end()) return known->second.get();
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(Handle(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
  statements[std::string(sql)].reset(statement);
  return statement;
}

}  // namespace Engine
