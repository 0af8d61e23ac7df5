/*
 * Works out the `$` values and arithmetic in a node and builds a new node from the result. Expand
 * walks down the tree, giving texts to ExpandText and list items to ExpandItem, which may drop an
 * item or put several in its place. A repeated item gets an inner Scope per round, linked to this
 * one by a plain pointer, so an outer scope must outlive its inner ones. Lookup goes from the
 * innermost scope outwards.
 */
#include "engine/content/scope.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/content/expression.h"

namespace Engine {
namespace {

constexpr float MOST_REPEATS = 100'000;

size_t NameLength(std::string_view text) {
  // The character is taken as unsigned because isalnum is undefined for negative values, which
  // UTF-8 bytes can be as plain char.
  const auto end = std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
  return static_cast<size_t>(end - text.begin());
}

// The length up to and including the bracket that closes the one the text starts with.
size_t BracketedLength(std::string_view text, char closing, const Node& where) {
  // Only the kind of bracket that the text starts with is counted: "(a(b)c)d" gives 7.
  int depth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    depth += (text[i] == text[0]) - (text[i] == closing);
    if (depth == 0) return i + 1;
  }
  where.Fail(fmt::format("expected '{}'", closing));
}

// `worked` is the arithmetic with its values filled in.
std::string NumberText(double number, std::string_view worked, const Node& where) {
  if (!std::isfinite(number)) {
    where.Fail(fmt::format("'{}' {}", where.Text(),
                           DividesByZero(worked) ? "divides by zero" : "is too large, or no number at all"));
  }
  // Negative zero also equals 0 and is written as "0". Nine digits hide the rounding of doubles,
  // so 0.1 + 0.2 comes out as 0.3.
  return fmt::format("{:.9g}", number == 0 ? 0 : number);
}

bool IsName(std::string_view text) {
  return text.size() > 1 && text[0] == '$' && NameLength(text.substr(1)) == text.size() - 1;
}

// A condition may also be a link, a text or a list, which counts as true unless it is empty.
bool IsTrue(const Node& condition) {
  if (!condition.IsText()) return condition.IsMap() || !condition.Items().empty();
  // Text that is no arithmetic falls back to 1 and is true; a result of 0 is false.
  return !condition.Text().empty() && Evaluate(condition.Text()).value_or(1) != 0;
}

}  // namespace

Node Scope::Expand(const Node& node) const {
  if (!node.NeedsExpanding()) return node;
  if (node.IsText()) return ExpandText(node);
  if (node.IsList()) {
    std::vector<Node> items;
    for (const Node& item : node.Items()) ExpandItem(item, items);
    return node.WithItems(std::move(items));
  }
  std::vector<Node::Entry> entries;
  for (const auto& [key, value] : node.Entries()) entries.push_back({Expand(key), Expand(value)});
  return node.WithEntries(std::move(entries));
}

const Node& Scope::Lookup(std::string_view name, const Node& where) const {
  for (const Scope* scope = this; scope; scope = scope->outer) {
    // Read backwards, so that the latest Set of a name wins within a scope.
    for (auto value = scope->values.rbegin(); value != scope->values.rend(); ++value) {
      if (value->first == name) return value->second;
    }
  }
  std::vector<std::string> known;
  for (const Scope* scope = this; scope; scope = scope->outer) {
    for (const auto& value : scope->values) known.push_back(value.first);
  }
  where.FailUnknown("parameter", name, known);
}

Node Scope::ExpandText(const Node& node) const {
  const std::string_view text = node.Text();
  // A text that is just `$name` becomes the value's own node, which may be a list or a map and
  // keeps the place where it was written. `${name}` goes through Interpolate and must be a single
  // value.
  if (IsName(text)) return Lookup(text.substr(1), node);
  std::string filled = Interpolate(text, node);
  // With a = 2, a bare `$a+1` becomes 3, while the quoted one stays the text "2+1".
  const auto number = node.IsQuoted() ? std::nullopt : Evaluate(filled);
  return node.WithText(number ? NumberText(*number, filled, node) : std::move(filled));
}

// Copies up to the next `$`, replaces what follows it, and goes on with the rest. With i = 3,
// "row$(2*$i)" takes the 6 characters "(2*$i)", fills them in as "(2*3)" and yields "row6".
std::string Scope::Interpolate(std::string_view text, const Node& where) const {
  std::string result;
  for (size_t dollar; (dollar = text.find('$')) != std::string_view::npos;) {
    result += text.substr(0, dollar);
    text.remove_prefix(dollar + 1);
    size_t length = 1;
    // `$$` stands for one `$`; the length of 1 skips the second.
    if (text.starts_with('$')) {
      result += '$';
    } else if (text.starts_with('(')) {
      length = BracketedLength(text, ')', where);
      const std::string sum = Interpolate(text.substr(0, length), where);
      const auto number = Evaluate(sum);
      if (!number) where.Fail(fmt::format("expected arithmetic, not '{}'", sum));
      result += NumberText(*number, sum, where);
    } else {
      const bool braced = text.starts_with('{');
      // Braces set a name off from the letters after it: with kind = tree, "${kind}s" gives
      // "trees".
      length = braced ? BracketedLength(text, '}', where) : NameLength(text);
      const std::string_view name = braced ? text.substr(1, length - 2) : text.substr(0, length);
      const Node& value = Lookup(name, where);
      if (!value.IsText()) value.Fail(fmt::format("expected a single value for '{}'", name));
      result += value.Text();
    }
    text.remove_prefix(length);
  }
  return result += text;
}

void Scope::ExpandItem(const Node& item, std::vector<Node>& out) const {
  if (!item.IsMap() || !item.NeedsExpanding()) return out.push_back(Expand(item));
  const Node *repeat = item.Find("repeat"), *each = item.Find("each");
  if (!repeat && !each) return KeepIfWanted(item, out);

  // A count that is written must be whole; one that is worked out is rounded down.
  const Node list = each ? Expand(*each) : Node();
  // `each` wins when both are given; `times` is then the item itself, there to be blamed in a
  // failure.
  const Node times = each ? item : Expand(*repeat);
  // `repeat: 2.5` is refused, and so is `$n` when n is 2.5, but `$n/2` with n = 5 makes 2 rounds.
  const bool written = !each && (!repeat->IsText() || !repeat->NeedsExpanding() || IsName(repeat->Text()));
  const double count = each      ? static_cast<double>(list.Items().size())
                       : written ? times.Integer()
                                 : std::floor(times.Number());
  // This must come before the cast below, which is undefined for a negative double.
  if (count < 0 || count > MOST_REPEATS) times.Fail(fmt::format("cannot be made {} times", count));
  for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
    Scope inner(this);
    // Set first, so that an `each` entry with a key `i` or `item` of its own hides these, as
    // Lookup prefers the latest.
    inner.Set("i", item.WithText(std::to_string(i)));
    if (each) {
      const Node& entry = list.Items()[i];
      inner.Set("item", entry);
      for (const auto& [key, value] : entry.IsMap() ? entry.Entries() : std::span<const Node::Entry>()) {
        inner.Set(key.Text(), value);
      }
    }
    // The item's `if` is judged anew in each round and can depend on `$i`.
    inner.KeepIfWanted(item, out);
  }
}

void Scope::KeepIfWanted(const Node& item, std::vector<Node>& out) const {
  // Comes first, so nothing else in an unwanted item is expanded, and an unknown name there raises
  // no failure.
  if (const Node* condition = item.Find("if"); condition && !IsTrue(Expand(*condition))) return;
  // The value stands in for the whole item and need not be a map; the item's other keys are not
  // used.
  if (const Node* value = item.Find("yield")) return out.push_back(Expand(*value));
  std::vector<Node::Entry> entries;
  for (const auto& [key, value] : item.Entries()) {
    if (key.Text() == "if" || key.Text() == "repeat" || key.Text() == "each") continue;
    entries.push_back({Expand(key), Expand(value)});
  }
  out.push_back(item.WithEntries(std::move(entries)));
}

}  // namespace Engine
