/*
 * Turns YAML text into a tree of nodes and answers typed questions about them. Node::Parse feeds
 * yaml-cpp's events to a NodeBuilder, which stacks the collections that are still open and hands a
 * finished one to its parent, or to `root` at the top. The built nodes share one file name and
 * hold a line of their own, which Fail puts in front of its message. Data is const once a Node
 * wraps it, so the With methods make a new node that takes over the place alone.
 */
#include "engine/content/node.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <numeric>
#include <sstream>
#include <unordered_set>

namespace Engine {

// What a Node points to. `text` serves a Text, `items` a List and `entries` a Map. While a map is
// being built, its keys and values lie in turn in `items`, until PairUp moves them into `entries`.
struct Node::Data {
  enum class Kind { Null, Text, List, Map };

  // Null in a node that code made from nothing; Fail then leaves out the place.
  std::shared_ptr<const std::string> file;
  int line = 0;
  Kind kind = Kind::Null;
  // yaml-cpp reports the tag "!" for a scalar that is not plain, so "12" in quotes can be told
  // from a bare 12.
  bool quoted = false;
  // Worked out from the inside outwards while parsing, so that Scope::Expand can hand back a whole
  // subtree after one look.
  bool needsExpanding = false;
  std::string text;
  std::vector<Node> items;
  std::vector<Entry> entries;
};

using Kind = Node::Data::Kind;

// Builds nodes straight from the parser's events, which is much quicker than going through its own tree.
class NodeBuilder final : public YAML::EventHandler {
 public:
  explicit NodeBuilder(std::string file) : file(std::make_shared<const std::string>(std::move(file))) {}

  Node root;

 private:
  // A list or map whose end has not come yet. The anchor waits here too, since it can only name a
  // finished node.
  struct Open {
    Node::Data data;
    YAML::anchor_t anchor;
  };

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    Finish(At(mark, Kind::Null), anchor);
  }
  // An anchor is entered when its node is finished, so an alias within its own anchor finds
  // nothing here. Otherwise the alias places the same shared node, which keeps the line of the
  // anchor, not that of the alias.
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    if (!anchors.contains(anchor)) Node(At(mark, Kind::Null)).Fail("an alias cannot stand inside its anchor");
    Place(anchors[anchor]);
  }

  void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                const std::string& text) override {
    Node::Data data = At(mark, Kind::Text);
    data.text = text;
    data.quoted = tag == "!";
    data.needsExpanding = text.find('$') != std::string::npos;
    Finish(std::move(data), anchor);
  }

  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    open.push_back({At(mark, Kind::List), anchor});
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    open.push_back({At(mark, Kind::Map), anchor});
  }
  void OnSequenceEnd() override { Close(); }
  void OnMapEnd() override { Close(); }

  // Turns the innermost open collection into a node. `needsExpanding` is gathered before PairUp,
  // which empties `items` and may still raise the flag by a key's name.
  void Close() {
    auto [data, anchor] = std::move(open.back());
    // Popped before Finish, because Place adds to whatever is on top, which must now be the
    // parent.
    open.pop_back();
    data.needsExpanding = std::ranges::any_of(data.items, &Node::NeedsExpanding);
    if (data.kind == Kind::Map) PairUp(data);
    Finish(std::move(data), anchor);
  }

  // Content maps are mostly a handful of keys, which a look along the row beats; a long one, such as a
  // settings file that has grown by hand, is checked through a set.
  static void PairUp(Node::Data& map) {
    // `items` holds a key and a value per entry, hence the doubling: 16 keys make 32 items and are
    // scanned, 17 make 34 and go through the set.
    constexpr size_t FEW_KEYS = 16;
    // The views point into the texts of the key nodes, which stay alive through `map.items` for as
    // long as the set is used.
    std::unordered_set<std::string_view> keys;
    if (map.items.size() > 2 * FEW_KEYS) keys.reserve(map.items.size() / 2);
    for (size_t i = 0; i + 1 < map.items.size(); i += 2) {
      // Text() refuses a key that is null, a list or a map, so a parsed map has text keys
      // throughout.
      const std::string& key = map.items[i].Text();
      const bool twice = map.items.size() > 2 * FEW_KEYS
                             ? !keys.insert(key).second
                             : std::ranges::find(map.entries, key, &Node::Entry::Name) != map.entries.end();
      if (twice) map.items[i].Fail(fmt::format("'{}' is given twice", key));
      // These keys ask for work even without a `$` near them: `{repeat: 3, name: tree}` must not
      // be passed over by Expand.
      map.needsExpanding |= key == "if" || key == "repeat" || key == "each";
      map.entries.push_back({map.items[i], map.items[i + 1]});
    }
    map.items = {};
  }

  // yaml-cpp counts lines from 0, messages count from 1.
  Node::Data At(const YAML::Mark& mark, Kind kind) const {
    Node::Data data;
    data.file = file;
    data.line = mark.line + 1;
    data.kind = kind;
    return data;
  }

  // From here on the data can no longer change. The anchor gets the same node that is placed, so
  // its aliases share the data instead of copying it.
  void Finish(Node::Data data, YAML::anchor_t anchor) {
    const Node node(std::move(data));
    if (anchor != YAML::NullAnchor) anchors[anchor] = node;
    Place(node);
  }

  // A new slot is made only when a collection is open; otherwise the node is the document itself.
  void Place(const Node& node) { (open.empty() ? root : open.back().data.items.emplace_back()) = node; }

  std::shared_ptr<const std::string> file;
  std::vector<Open> open;
  std::map<YAML::anchor_t, Node> anchors;
};

namespace {

// The fewest letters to insert, remove or replace to get from `a` to `b`; "tre" to "tree" is 1.
// After each letter of `a`, row[j] is the distance from the letters read so far to the first j
// letters of `b`, so a single row is enough.
size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const char letter : a) {
    // Keeps the old row[0] before counting one more removed letter. `diagonal` is the previous
    // row's value one place to the left, which the loop would otherwise have overwritten.
    size_t diagonal = row[0]++;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t replaced = diagonal + (letter != b[j - 1]);
      diagonal = row[j];
      row[j] = std::min({replaced, row[j] + 1, row[j - 1] + 1});
    }
  }
  return row.back();
}

}  // namespace

Node::Node(Data content) : data(std::make_shared<const Data>(std::move(content))) {}

// Reads the first document of the text; an empty text gives a null node. `file` is copied into the
// builder because the handler below still needs it. A ContentError from the builder passes through
// unchanged, as it already names its place.
Node Node::Parse(const std::string& text, std::string file) {
  std::istringstream stream(text);
  NodeBuilder builder(file);
  try {
    YAML::Parser(stream).HandleNextDocument(builder);
  } catch (const YAML::Exception& error) {
    throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
  }
  return builder.root;
}

Node Node::Of(std::string text) { return Node().WithText(std::move(text)); }

Node::Data Node::Placed() const {
  Data placed;
  if (data) std::tie(placed.file, placed.line) = std::tie(data->file, data->line);
  return placed;
}

// The new text is neither quoted nor marked for expanding, so a `$` that was left by `$$` is not
// worked out a second time.
Node Node::WithText(std::string text) const {
  Data made = Placed();
  made.kind = Kind::Text;
  made.text = std::move(text);
  return Node(std::move(made));
}

Node Node::WithItems(std::vector<Node> items) const {
  Data made = Placed();
  made.kind = Kind::List;
  made.items = std::move(items);
  return Node(std::move(made));
}

Node Node::WithEntries(std::vector<Entry> entries) const {
  Data made = Placed();
  made.kind = Kind::Map;
  made.entries = std::move(entries);
  made.needsExpanding = std::ranges::any_of(made.entries, [](const Entry& entry) {
    return entry.key.NeedsExpanding() || entry.value.NeedsExpanding();
  });
  return Node(std::move(made));
}

bool Node::IsText() const { return data && data->kind == Kind::Text; }
bool Node::IsList() const { return data && data->kind == Kind::List; }
bool Node::IsMap() const { return data && data->kind == Kind::Map; }
bool Node::IsQuoted() const { return data && data->quoted; }
bool Node::NeedsExpanding() const { return data && data->needsExpanding; }

// The reference points into the shared data and holds as long as some node still shares it.
const std::string& Node::Text() const {
  if (!IsText()) Fail("expected a single value");
  return data->text;
}

float Node::Number() const {
  const auto number = IsText() ? ParseNumber(data->text) : std::nullopt;
  if (!number) Fail(IsText() ? fmt::format("expected a number, not '{}'", data->text) : "expected a number");
  // Far beyond any level, where a float no longer tells one unit from the next.
  constexpr double LARGEST = 1'000'000;
  // Checked as a double, before narrowing; 1000000 itself still passes.
  if (std::abs(*number) > LARGEST) {
    Fail(fmt::format("expected a number from -{0:.0f} to {0:.0f}, not '{1}'", LARGEST, data->text));
  }
  return static_cast<float>(*number);
}

// "3.0" counts as whole and gives 3, "3.5" is refused. The limit of 2e9 lies within a 32-bit int,
// which ends at 2147483647, so the cast cannot overflow.
int Node::Integer() const {
  const auto number = IsText() ? ParseNumber(data->text) : std::nullopt;
  if (!number || *number != std::floor(*number) || std::abs(*number) > 2e9) Fail("expected a whole number");
  return static_cast<int>(*number);
}

// The spelling must match exactly: "True" and "yes" are refused.
bool Node::Flag() const {
  if (IsText() && (data->text == "true" || data->text == "1")) return true;
  if (IsText() && (data->text == "false" || data->text == "0")) return false;
  Fail("expected true or false");
}

std::span<const Node> Node::Items() const {
  if (IsNull()) return {};
  if (!IsList()) Fail("expected a list");
  return data->items;
}

std::span<const Node::Entry> Node::Entries() const {
  if (IsNull()) return {};
  if (!IsMap()) Fail("expected a map of names and values");
  return data->entries;
}

// A null node has no entries and gives nullptr, while a text or a list fails in Entries(). The
// pointer leads into this node's data, so it must not outlive it.
const Node* Node::Find(std::string_view key) const {
  for (const Entry& entry : Entries()) {
    if (entry.key.data->text == key) return &entry.value;
  }
  return nullptr;
}

// The null node for a missing key has no file, so a failure raised on it cannot name a line.
// Require blames the map instead.
Node Node::operator[](std::string_view key) const {
  const Node* value = Find(key);
  return value ? *value : Node();
}

const Node& Node::Require(std::string_view key) const {
  const Node* value = Find(key);
  if (!value) Fail(fmt::format("expected '{}'", key));
  return *value;
}

void Node::AllowKeys(std::initializer_list<std::string_view> keys) const {
  for (const Entry& entry : Entries()) {
    if (std::ranges::find(keys, entry.Name()) != keys.end()) continue;
    entry.key.FailUnknown("key", entry.Name(), std::vector<std::string>(keys.begin(), keys.end()));
  }
}

// The colon belongs to the test, so that a file whose name merely begins like this one is not
// taken for it. A failure from elsewhere gets this line in front, as in "a.yaml:12: in 'tree':
// b.yaml:3: expected a number".
ContentError Node::Within(const ContentError& failure) const {
  const std::string_view message = failure.what();
  if (!data || !data->file || message.starts_with(*data->file + ":")) return failure;
  return ContentError(fmt::format("{}:{}: in '{}': {}", *data->file, data->line, data->text, message));
}

void Node::Fail(std::string_view problem) const {
  if (!data || !data->file) throw ContentError(std::string(problem));
  throw ContentError(fmt::format("{}:{}: {}", *data->file, data->line, problem));
}

void Node::FailUnknown(std::string_view kind, std::string_view name,
                       std::span<const std::string> known) const {
  Fail(UnknownName(kind, name, known));
}

// The whole text must be the number: "12px", " 12" and "+12" all give nothing. from_chars also
// reads "inf" and "nan", which the last test turns away.
std::optional<double> ParseNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

// min_element needs at least one name, so the empty list is answered first. Among equally near
// names the first wins.
std::string UnknownName(std::string_view kind, std::string_view name, std::span<const std::string> known) {
  if (known.empty()) return fmt::format("unknown {} '{}'", kind, name);
  const auto nearest = std::ranges::min_element(
      known, {}, [&](const std::string& other) { return EditDistance(name, other); });
  return fmt::format("unknown {} '{}'; did you mean '{}'?", kind, name, *nearest);
}

}  // namespace Engine
