#pragma once

#include "engine/base/services.h"

namespace Engine {

// One copy of the game at a time may write the save folder; the lock goes with the process, killed or not.
class SaveFolderLock {
 public:
  SaveFolderLock();
  ~SaveFolderLock();
  SaveFolderLock(const SaveFolderLock&) = delete;
  SaveFolderLock& operator=(const SaveFolderLock&) = delete;

  // False while another copy of the game has the folder. A folder that cannot hold the lock counts as free:
  // the stores find out for themselves what it lets them do.
  bool Ours() const { return ours; }

 private:
  int file = -1;
  bool ours = true;
};

inline bool SaveFolderIsOurs() { return Use<SaveFolderLock>().Ours(); }

}  // namespace Engine
