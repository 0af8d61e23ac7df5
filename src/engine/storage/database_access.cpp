/*
 * Owns the one progress database as a world service, opened on first use, and lets a label show
 * whether progress is being kept.
 */
#include "engine/storage/database_access.h"

#include "engine/base/application.h"
#include "engine/content/library.h"
#include "engine/storage/database.h"
#include "engine/ui/text.h"

namespace Engine {
namespace {

constexpr const char* FILE_NAME = "progress.db";

struct ProgressDatabase {
  // Without a save folder the path is empty, which makes Database keep its copy in memory.
  Database database{Content().Folder() / "database" / FILE_NAME,
                    App().saveFolder.empty() ? "" : App().saveFolder / FILE_NAME};
};

}  // namespace

Database& DatabaseAccess::Handle() { return Use<ProgressDatabase>().database; }

void SaveStateText::Describe(Schema<SaveStateText>& schema) {
  schema.Field("onDisk", &SaveStateText::onDisk)
      .Field("inMemory", &SaveStateText::inMemory)
      .Field("failing", &SaveStateText::failing);
}

void SaveStateText::OnEnable() {
  // Indexed by Database::Keeping, so the order must match that enumeration.
  const std::string* texts[] = {&onDisk, &inMemory, &failing};
  if (const Ref<Text> label = Object().Get<Text>())
    label->SetText(*texts[static_cast<int>(DatabaseAccess::Handle().State())]);
}

}  // namespace Engine
