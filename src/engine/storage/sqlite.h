#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class SqlError : public std::runtime_error {
 public:
  SqlError(int code, const std::string& message) : std::runtime_error(message), code(code) {}
  // The file is not a sound database, as opposed to one that cannot be reached or written.
  bool Damaged() const;
  // What went wrong, in words for the player; what() has SQLite's own.
  std::string Reason() const;

 private:
  int code;
};

// What went wrong with a file or folder, in words for the player.
std::string ReasonFor(const std::error_code& failure);

using SqlValue = std::variant<std::nullptr_t, int64_t, double, std::string>;

// A connection to one SQLite database. Statements are prepared once; every failure throws an SqlError.
class Sqlite {
 public:
  // One row of a result. NULL reads as 0 or as an empty text.
  class Row {
   public:
    explicit Row(sqlite3_stmt* statement) : statement(statement) {}
    int Columns() const;
    std::string_view Name(int column) const;
    SqlValue Value(int column) const;
    int64_t Integer(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;

   private:
    sqlite3_stmt* statement;
  };

  enum class Mode { ReadWrite, ReadOnly };

  // Makes the file if it is missing and may be written. ":memory:" is a database without one.
  explicit Sqlite(const std::string& path, Mode mode = Mode::ReadWrite);

  // Runs one statement with its `?` parameters bound.
  void Execute(std::string_view sql, std::span<const SqlValue> parameters = {},
               const std::function<void(const Row&)>& eachRow = nullptr);
  // Commits all that `writes` does, or rolls it back and throws on.
  void Transaction(const std::function<void()>& writes);
  sqlite3* Handle() const { return connection.get(); }

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  void Check(int result) const;
  sqlite3_stmt* Prepared(std::string_view sql);

  std::unique_ptr<sqlite3, Closer> connection;
  std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>, std::less<>> statements;
};

}  // namespace Engine
