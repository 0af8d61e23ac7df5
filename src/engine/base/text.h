#pragma once

#include <string>

namespace Engine {

// Changes only the letters a to z.
inline std::string UpperCase(std::string text) {
  for (char& letter : text) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  }
  return text;
}

}  // namespace Engine
