#pragma once

namespace Vantor {

// What an on-screen button asks for. The member names are the names of the player operations that it calls.
enum class PlayerActions { Jump, Slide, Power, LeftRight, Shoot };

}  // namespace Vantor
