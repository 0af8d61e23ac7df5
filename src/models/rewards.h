#pragma once

namespace Vantor {

// What a kill or a pickup can give. The member names are also the names of the HUD's banners.
enum class Rewards {
  Token = -4,
  Continue = -3,
  Item = -2,
  None = -1,
  Turbo = 0,
  TimeBomb,
  Rampage,
  Cobra,
  Hoverboard,
  Dudizu,
  Skateboard,
  Motorbike,
  Shield,
  Magnet,
  CassetteMagnet,
};

}  // namespace Vantor
