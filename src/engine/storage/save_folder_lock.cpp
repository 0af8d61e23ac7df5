/*
 * Holds an exclusive flock on a file in the save folder until destruction.
 */
#include "engine/storage/save_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "engine/base/application.h"

namespace Engine {

SaveFolderLock::SaveFolderLock() {
  if (App().saveFolder.empty()) return;
  file = open((App().saveFolder / "running.lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
  // Does not wait; only EWOULDBLOCK, meaning another holder, clears `ours`.
  if (file >= 0 && flock(file, LOCK_EX | LOCK_NB) != 0) ours = errno != EWOULDBLOCK;
}

SaveFolderLock::~SaveFolderLock() {
  if (file >= 0) close(file);
}

}  // namespace Engine
