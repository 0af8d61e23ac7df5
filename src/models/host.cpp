/*
 * Keeps the current Host as a pointer it does not own: Bind replaces it, and Current throws
 * std::logic_error while none is set.
 */
#include "models/host.h"

#include <stdexcept>

#include "engine/base/services.h"

namespace Models {
namespace {

struct BoundHost {
  Host* host = nullptr;
};

}  // namespace

void Host::Bind(Host& host) { Engine::Use<BoundHost>().host = &host; }

Host& Host::Current() {
  Host* host = Engine::Use<BoundHost>().host;
  if (host == nullptr) throw std::logic_error("The records need a game manager, and none has woken");
  return *host;
}

}  // namespace Models
