#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace Routes {

enum class Button { Jump, Slide };

std::string_view ObjectName(Button button);

struct Press {
  auto operator<=>(const Press&) const = default;

  int frame;  // How many frames of the level have run before it.
  Button button;
};

// In order of time.
using Plan = std::vector<Press>;

// The taps of a recorded run; none when there is no such file.
Plan ReadRun(const std::filesystem::path& file);
void WriteRun(const std::filesystem::path& file, int level, const Plan& plan, std::string_view closingLines,
              std::string_view heading = "");

}  // namespace Routes
