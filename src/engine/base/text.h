/*
 * Small helpers that return a changed copy of a text or a number's text for display.
 */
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

// 1234567 is "1,234,567".
inline std::string WithThousands(int number) {
  std::string text = std::to_string(number);
  // This is 1 for a negative number, so that no comma follows the sign: "-123456" gets one at 4,
  // and the next place, 1, ends the loop.
  const int firstDigit = number < 0;
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
  return text;
}

}  // namespace Engine
