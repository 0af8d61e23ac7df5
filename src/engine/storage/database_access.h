#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Engine {

class Database;

// The scenes' way to the progress database. The connection belongs to the world, so that it and its prepared
// statements outlive every scene; waking only makes sure that it is open.
class DatabaseAccess final : public Component {
 public:
  static Database& Handle();

 private:
  void OnWake() override { Handle(); }
};

// Tells on its own object's label where progress goes: to the file, nowhere past this run, or, after a failed
// save, not yet anywhere.
class SaveStateText final : public Component {
 public:
  static void Describe(Schema<SaveStateText>& schema);

 private:
  void OnEnable() override;

  std::string onDisk, inMemory, failing;
};

}  // namespace Engine
