/*
 * Works out a text in one pass while parsing it, without building a tree. Each level calls the
 * next tighter one for its operands, from `or` down to single terms, and takes what it has read
 * off the front of `rest`. An error does not stop the parsing but sets `failed`, which Whole()
 * looks at in the end. A Parser is therefore good for one text and one call of Whole().
 */
#include "engine/content/expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

// A recursive-descent parser; each operation reads one level of precedence, loosest first.
class Parser {
 public:
  explicit Parser(std::string_view text) : rest(text) {}

  std::optional<double> Whole() {
    const double value = Either();
    SkipSpaces();
    // Text left over is an error as well: "2 3" reads the 2 and gives nothing.
    return failed || !rest.empty() ? std::nullopt : std::optional(value);
  }

  bool dividedByZero = false;

 private:
  double Either() {
    // The single | is needed, and the & in Both() likewise: || would skip the right side when the
    // left is true, and its text would stay in `rest`.
    double value = Both();
    while (Take("or ")) value = (Both() != 0) | (value != 0);
    return value;
  }

  double Both() {
    double value = Negation();
    while (Take("and ")) value = (Negation() != 0) & (value != 0);
    return value;
  }

  // Looser than a comparison: "not 1 == 2" is not (1 == 2), which gives 1.
  double Negation() { return Take("not ") ? Negation() == 0 : Comparison(); }

  double Comparison() {
    if (const auto same = WordComparison()) return *same;
    const double left = Sum();
    // The two-character signs must be tried before "<" and ">", or "<=" would be read as "<" with
    // a stray "=". Comparisons do not chain: "1 < 2 < 3" leaves "< 3" over and so gives nothing.
    if (Take("==")) return left == Sum();
    if (Take("!=")) return left != Sum();
    if (Take("<=")) return left <= Sum();
    if (Take(">=")) return left >= Sum();
    if (Take("<")) return left < Sum();
    if (Take(">")) return left > Sum();
    return left;
  }

  // Compares bare words as text, as in "hard == easy". A left side that starts with a letter but
  // has no == or != right after it, such as "sin(30) == 0.5", is given back for Sum() to read as a
  // number.
  std::optional<bool> WordComparison() {
    const std::string_view start = rest;
    const std::string_view word = Word();
    if (!word.empty() && std::isalpha(static_cast<unsigned char>(word[0]))) {
      if (Take("==")) return word == Word();
      if (Take("!=")) return word != Word();
    }
    rest = start;
    return std::nullopt;
  }

  double Sum() {
    for (double value = Product();;) {
      if (Take("+")) {
        value += Product();
      } else if (Take("-")) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  double Product() {
    for (double value = Term();;) {
      if (Take("*")) {
        value *= Term();
      } else if (Take("/")) {
        value /= Divisor();
      } else if (Take("%")) {
        value = std::fmod(value, Divisor());
      } else {
        return value;
      }
    }
  }

  // Notes a zero but lets the division go on; for doubles it yields an infinity or NaN and no
  // crash.
  double Divisor() {
    const double divisor = Term();
    dividedByZero |= divisor == 0;
    return divisor;
  }

  double Term() {
    constexpr double DEGREE = std::numbers::pi / 180;
    // Applies to the next term only, so "-2 + 3" is 1.
    if (Take("-")) return -Term();
    if (Take("(")) return Until(")");
    if (Take("true")) return 1;
    if (Take("false")) return 0;
    // Angles are in degrees both ways: sin(30) is 0.5, and atan(1) is 45.
    if (Take("sin(")) return std::sin(Until(")") * DEGREE);
    if (Take("cos(")) return std::cos(Until(")") * DEGREE);
    if (Take("atan(")) return std::atan(Until(")")) / DEGREE;
    if (Take("abs(")) return std::abs(Until(")"));
    if (Take("sqrt(")) return std::sqrt(Until(")"));
    if (Take("floor(")) return std::floor(Until(")"));
    if (Take("ceil(")) return std::ceil(Until(")"));
    if (const bool least = Take("min("); least || Take("max(")) {
      // Two declarators run in order. As arguments of one call, the two reads could run in either
      // order and take the text wrongly.
      const double first = Until(","), second = Until(")");
      return least ? std::min(first, second) : std::max(first, second);
    }
    double number = 0;
    // from_chars() does not skip spaces, but the Take() calls above have done so. If there is no
    // number, `end` stays at the start, nothing is removed, and the whole expression fails.
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    failed |= error != std::errc();
    rest.remove_prefix(static_cast<size_t>(end - rest.data()));
    return number;
  }

  double Until(std::string_view closing) {
    const double value = Either();
    failed |= !Take(closing);
    return value;
  }

  std::string_view Word() {
    SkipSpaces();
    // Stopping at = and ! lets "a==b" work without spaces.
    const std::string_view word = rest.substr(0, rest.find_first_of(" ()=!"));
    rest.remove_prefix(word.size());
    return word;
  }

  // A miss removes nothing but leading spaces, so callers can try one token after another.
  bool Take(std::string_view token) {
    SkipSpaces();
    if (!rest.starts_with(token)) return false;
    rest.remove_prefix(token.size());
    return true;
  }

  void SkipSpaces() {
    while (rest.starts_with(' ')) rest.remove_prefix(1);
  }

  std::string_view rest;
  bool failed = false;
};

}  // namespace

std::optional<double> Evaluate(std::string_view text) { return Parser(text).Whole(); }

// The value alone would not tell: "1 / (1 / 0)" comes out as 0, yet it divides by zero on the way.
bool DividesByZero(std::string_view text) {
  Parser parser(text);
  parser.Whole();
  return parser.dividedByZero;
}

}  // namespace Engine
