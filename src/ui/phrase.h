#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Vantor {

// A piece of period slang, for praise or for scorn.
struct Phrase {
  static std::span<const Phrase> Positives();
  static std::span<const Phrase> Negatives();
  // Any phrase of that kind, now and then dressed up with a TOTALLY or a DUDE.
  static std::string Rand(bool positive);

  std::string_view text;
  bool positive = false;
  bool canTotally = false;
  bool canDude = false;
};

}  // namespace Vantor
