#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/services.h"
#include "engine/storage/sqlite.h"

namespace Engine {

// Integers, floats and texts by key, in preferences.db in the save folder. A frame's changes are written
// together at its end. Reading a key as another kind than it was stored as gives the fallback.
class Preferences {
 public:
  Preferences();
  ~Preferences() { Save(); }

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetInt(std::string_view key, int value) { Set(key, int64_t{value}); }
  void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  bool Has(std::string_view key) const { return values.contains(key); }
  void Delete(std::string_view key);
  void DeleteAll();
  void Save();
  // Whether, at the start of this run, the file was missing, or damaged and set aside, so that all began from
  // nothing.
  bool StartedAfresh() const { return startedAfresh; }

 private:
  void Open(const std::string& path);
  void Read(Sqlite& from);
  void CannotSave(std::string_view detail, const std::string& reason);
  void Set(std::string_view key, SqlValue value);
  template <class T>
  const T* Find(std::string_view key) const;

  std::optional<Sqlite> file;
  std::map<std::string, SqlValue, std::less<>> values;
  bool changed = false, failing = false, startedAfresh = false;
};

inline Preferences& Prefs() { return Use<Preferences>(); }

}  // namespace Engine
