#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/storage/sqlite.h"

namespace Engine {

// One column of a result as a number, an enumeration or a text. NULL is zero, or empty, or no text at all.
template <class Value>
Value ReadColumn(const Sqlite::Row& row, int column) {
  if constexpr (std::is_same_v<Value, std::optional<std::string>>) {
    return std::holds_alternative<std::nullptr_t>(row.Value(column)) ? Value() : row.Text(column);
  } else if constexpr (std::is_same_v<Value, std::string>) {
    return row.Text(column);
  } else if constexpr (std::is_floating_point_v<Value>) {
    return static_cast<Value>(row.Real(column));
  } else {
    return static_cast<Value>(row.Integer(column));
  }
}

// The list, made by a record's static Describe(), of the members that result columns fill.
template <class Record>
class Columns {
 public:
  using Setter = std::function<void(Record&, const Sqlite::Row&, int column)>;

  static const Columns& Get() {
    static const Columns COLUMNS = [] {
      Columns columns;
      Record::Describe(columns);
      return columns;
    }();
    return COLUMNS;
  }

  template <class Value, class Owner>
  Columns& Add(std::string_view name, Value Owner::*member) {
    setters[name] = [member](Record& record, const Sqlite::Row& row, int column) {
      record.*member = ReadColumn<Value>(row, column);
    };
    return *this;
  }

  // Null for a column that the record has no member for.
  const Setter* Find(std::string_view name) const {
    const auto found = setters.find(name);
    return found == setters.end() ? nullptr : &found->second;
  }

 private:
  std::map<std::string_view, Setter> setters;
};

}  // namespace Engine
