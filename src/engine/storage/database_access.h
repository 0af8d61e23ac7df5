#pragma once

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

}  // namespace Engine
