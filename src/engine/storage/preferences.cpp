/*
 * Keeps the preferences in a map and mirrors it to an SQLite table. The constructor fills the map;
 * getters then read only the map, setters alter it and raise `changed`, and Save, run at each
 * frame's end and on destruction, rewrites the whole table if that flag is up. Without an open
 * file, changes last only for this run.
 */
#include "engine/storage/preferences.h"

#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/storage/save_folder_lock.h"
#include "engine/storage/set_aside.h"

namespace Engine {

Preferences::Preferences() {
  if (App().saveFolder.empty()) return;
  Scenes().Subscribe(Phase::FrameEnd, [this] { Save(); });
  const std::filesystem::path path = App().saveFolder / "preferences.db";
  std::error_code unknown;
  // Asked before Open, which would create the missing file.
  startedAfresh = !std::filesystem::exists(path, unknown) && SaveFolderIsOurs();
  try {
    try {
      Open(path);
    } catch (const SqlError& failure) {
      if (!failure.Damaged()) throw;
      // The connection must close before SetAside renames its file, and rows read before the
      // damage showed must go. If the second Open fails too, the outer handlers take over.
      file.reset();
      values.clear();
      startedAfresh = true;
      Notices().Post(fmt::format(
          "Your preferences were damaged, so they are back to their defaults; your progress is safe. The old "
          "file is kept as {}.",
          SetAside(path).filename().string()));
      Open(path);
    }
  } catch (const SqlError& failure) {
    CannotSave(failure.what(), failure.Reason());
  } catch (const std::filesystem::filesystem_error& failure) {
    CannotSave(failure.what(), ReasonFor(failure.code()));
  }
}

void Preferences::CannotSave(std::string_view detail, const std::string& reason) {
  file.reset();
  Log::Warning("The preferences cannot be kept: {}", detail);
  Notices().Post(fmt::format("Your preferences cannot be saved: {}.", reason));
}

void Preferences::Open(const std::string& path) {
  if (!SaveFolderIsOurs()) {
    // Another copy of the game writes them; this one reads them and keeps its changes to itself.
    try {
      Sqlite theirs(path, Sqlite::Mode::ReadOnly);
      Read(theirs);
    } catch (const SqlError&) {
      values.clear();  // Theirs to set aside, if it is damaged.
    }
    return;
  }
  // Must precede opening, since SQLite would play a leftover journal into the file.
  SetAsideStrayJournalOf(path);
  file.emplace(path);
  // `value` has no declared type, so SQLite keeps each value's kind: 2.0 stays a real, as GetFloat
  // needs.
  file->Execute("create table if not exists preferences (key text primary key, value)");
  Read(*file);
  // Preferences change in mid-run, where waiting for the disk would cost a frame. The journal still covers a
  // kill.
  file->Execute("pragma synchronous = off");
}

void Preferences::Read(Sqlite& from) {
  from.Execute("select key, value from preferences", {},
               [&](const Sqlite::Row& row) { values[row.Text(0)] = row.Value(1); });
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
  const auto found = values.find(key);
  // Matches the stored kind exactly: after SetInt, GetFloat finds no double and gives its
  // fallback.
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const auto* value = Find<int64_t>(key);
  return value ? static_cast<int>(*value) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const auto* value = Find<double>(key);
  return value ? static_cast<float>(*value) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, SqlValue value) {
  SqlValue& stored = values[std::string(key)];
  // Compared before the move; setting an equal value causes no write.
  changed |= stored != value;
  stored = std::move(value);
}

void Preferences::Delete(std::string_view key) { changed |= values.erase(std::string(key)) > 0; }

void Preferences::DeleteAll() {
  values.clear();
  changed = true;
}

void Preferences::Save() {
  // The flag drops even if the write then fails, so a failure is not retried every frame. The next
  // change rewrites everything, earlier changes included.
  if (!std::exchange(changed, false) || !file) return;
  try {
    file->Transaction([&] {
      file->Execute("delete from preferences");
      for (const auto& [key, value] : values) {
        const SqlValue row[] = {key, value};
        file->Execute("insert into preferences values (?, ?)", row);
      }
    });
    failing = false;
  } catch (const SqlError& failure) {
    // Only the first of successive failures is reported; a successful save rearms this.
    if (!std::exchange(failing, true)) {
      Log::Warning("Saving the preferences failed: {}", failure.what());
      Notices().Post(fmt::format("Your preferences cannot be saved: {}.", failure.Reason()));
    }
  }
}

}  // namespace Engine
