#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

// The names of an enum class's members from -16 to 47, read from the compiler's own description of them.
namespace Engine {
namespace Detail {

inline constexpr int FIRST_NAMED_VALUE = -16;
inline constexpr int NAMED_VALUES = 64;

template <auto MEMBER>
constexpr auto MemberName() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_suffix(1);
  text.remove_prefix(text.find_last_of(":) ") + 1);
  return text[0] == '-' || (text[0] >= '0' && text[0] <= '9') ? std::string_view() : text;
}

template <class Enum>
inline constexpr auto MEMBER_NAMES = []<int... I>(std::integer_sequence<int, I...>) {
  return std::array{MemberName<static_cast<Enum>(FIRST_NAMED_VALUE + I)>()...};
}
(std::make_integer_sequence<int, NAMED_VALUES>());

}  // namespace Detail

// Empty for a value that has no name.
template <class Enum>
constexpr std::string_view NameOf(Enum member) {
  const int index = static_cast<int>(member) - Detail::FIRST_NAMED_VALUE;
  return index >= 0 && index < Detail::NAMED_VALUES ? Detail::MEMBER_NAMES<Enum>[index] : std::string_view();
}

}  // namespace Engine
