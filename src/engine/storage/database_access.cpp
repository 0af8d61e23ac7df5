#include "engine/storage/database_access.h"

#include "engine/base/application.h"
#include "engine/content/library.h"
#include "engine/storage/database.h"

namespace Engine {
namespace {

constexpr const char* FILE_NAME = "progress.db";

struct ProgressDatabase {
  Database database{Content().Folder() / "database" / FILE_NAME,
                    App().saveFolder.empty() ? "" : App().saveFolder / FILE_NAME};
};

}  // namespace

Database& DatabaseAccess::Handle() { return Use<ProgressDatabase>().database; }

}  // namespace Engine
