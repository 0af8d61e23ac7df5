#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/columns.h"
#include "engine/storage/sqlite.h"

namespace Engine {

// A statement and the values of its `?` placeholders.
struct Sql {
  Sql& Append(std::string_view moreText, const std::vector<SqlValue>& moreParameters = {});

  std::string text;
  std::vector<SqlValue> parameters;
};

// The player's own copy of a database that ships with the game, read as records and written all or nothing.
class Database {
 public:
  // Opens `save`, first copying `shipped` into its place if it is missing or damaged. Without a path, or when
  // the file cannot be used, the copy lives in memory. Any trouble is put to the player as a notice.
  Database(const std::filesystem::path& shipped, const std::filesystem::path& save);

  template <class Record>
  std::vector<Record> Query(const Sql& sql) {
    std::vector<Record> records;
    std::vector<const typename Columns<Record>::Setter*> setters;
    connection->Execute(sql.text, sql.parameters, [&](const Sqlite::Row& row) {
      for (int column = std::ssize(setters); column < row.Columns(); ++column) {
        setters.push_back(Columns<Record>::Get().Find(row.Name(column)));
      }
      Record& record = records.emplace_back();
      for (int column = 0; column < std::ssize(setters); ++column) {
        if (setters[column]) (*setters[column])(record, row, column);
      }
    });
    return records;
  }

  template <class Record>
  std::optional<Record> QueryFirst(const Sql& sql) {
    std::vector<Record> records = Query<Record>(sql);
    if (records.empty()) return std::nullopt;
    return std::move(records.front());
  }

  // These two throw std::out_of_range when there is no row.
  template <class Record>
  Record QueryOne(const Sql& sql) {
    std::optional<Record> record = QueryFirst<Record>(sql);
    if (!record) ThrowNoRow(sql);
    return std::move(*record);
  }

  // The first column of the first row.
  template <class Value>
  Value Scalar(const Sql& sql) {
    std::optional<Value> value;
    connection->Execute(sql.text, sql.parameters, [&](const Sqlite::Row& row) {
      if (!value) value = ReadColumn<Value>(row, 0);
    });
    if (!value) ThrowNoRow(sql);
    return std::move(*value);
  }

  // Returns the number of rows changed; a failure throws an SqlError.
  int Execute(const Sql& sql);

  // Runs the writes as one transaction. If the database refuses any, all are rolled back, the player is told
  // and the result is false. A save within a save is part of the outer one, and fails it.
  bool Save(const std::function<void()>& writes);
  bool Save(const Sql& write);

  // Where progress goes: to the file, nowhere past this run, or, since the last save failed, not yet
  // anywhere.
  enum class Keeping { OnDisk, InMemory, Failing };
  Keeping State() const;

 private:
  void OpenFile(Sqlite& shipped, const std::filesystem::path& save);
  bool IsSound(const std::filesystem::path& save);
  [[noreturn]] static void ThrowNoRow(const Sql& sql);

  std::optional<Sqlite> connection;
  std::string memoryOnlyNotice;  // Set when the file could not be used.
  bool lastSaveFailed = false;
};

}  // namespace Engine
