#pragma once

#include <memory>

#include "engine/base/services.h"
#include "engine/net/game_services.h"
#include "engine/net/internet.h"

namespace Engine {

// The services beyond this machine, which the program provides when it starts.
struct OutsideWorld {
  std::unique_ptr<Internet> internet;
  std::unique_ptr<GameServices> gameServices = std::make_unique<GameServices>();
};

inline Internet& Net() { return *Use<OutsideWorld>().internet; }
inline GameServices& GameService() { return *Use<OutsideWorld>().gameServices; }

}  // namespace Engine
