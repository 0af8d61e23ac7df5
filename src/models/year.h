#pragma once

#include <string>
#include <vector>

#include "models/base.h"

namespace Models {

// Whether a year has been finished with all its gold.
struct Year : Base {
  static void Describe(Engine::Columns<Year>& columns);

  static bool SetSolidGoldFor(const std::string& year);
  static bool HasSolidGoldFor(const std::string& year);

  std::string year;
  int solid_gold = 0;
};

// The name that a year goes by.
struct World : Base {
  static void Describe(Engine::Columns<World>& columns);

  // Fills in only the name.
  static World Load(int id);
  static std::vector<World> LoadWorlds();

  std::string name;
  std::string status;
  std::string year;
};

}  // namespace Models
