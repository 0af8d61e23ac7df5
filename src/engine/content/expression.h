#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// Works out arithmetic, comparisons and logic, with true as 1. Gives nothing for a text that is not such an
// expression, and a value that is not finite after a division by zero.
std::optional<double> Evaluate(std::string_view text);
// Whether working out the arithmetic takes a division or a remainder by zero.
bool DividesByZero(std::string_view text);

}  // namespace Engine
