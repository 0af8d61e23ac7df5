#pragma once

#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Broken content. The message starts with the file and line.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A piece of a YAML document that remembers where it was written. Immutable and cheap to copy. Every accessor
// throws a ContentError when the node is not what it asks for.
class Node {
 public:
  struct Entry;
  struct Data;

  Node() = default;
  static Node Parse(const std::string& text, std::string file);
  // A value made by code, such as the argument of a call.
  static Node Of(std::string text);

  // New nodes that count as written where this one is.
  Node WithText(std::string text) const;
  Node WithItems(std::vector<Node> items) const;
  Node WithEntries(std::vector<Entry> entries) const;

  bool IsNull() const { return !data || !(IsText() || IsList() || IsMap()); }
  bool IsText() const;
  bool IsList() const;
  bool IsMap() const;
  bool IsQuoted() const;
  bool Is(const Node& other) const { return data == other.data; }
  // Whether a parameter, an `if`, a `repeat` or an `each` is still to be worked out somewhere inside.
  bool NeedsExpanding() const;

  const std::string& Text() const;
  float Number() const;
  int Integer() const;
  bool Flag() const;
  // A null node counts as an empty list or map.
  std::span<const Node> Items() const;
  std::span<const Entry> Entries() const;

  const Node* Find(std::string_view key) const;
  // A null node when the key is missing.
  Node operator[](std::string_view key) const;
  const Node& Require(std::string_view key) const;
  void AllowKeys(std::initializer_list<std::string_view> keys) const;

  [[noreturn]] void Fail(std::string_view problem) const;
  // The failure of what this line has used, told from this line, unless it is from this line's file already.
  ContentError Within(const ContentError& failure) const;
  // Refuses `name` as an unknown `kind` of thing, and suggests the nearest known one.
  [[noreturn]] void FailUnknown(std::string_view kind, std::string_view name,
                                std::span<const std::string> known) const;

 private:
  friend class NodeBuilder;
  explicit Node(Data content);
  Data Placed() const;

  std::shared_ptr<const Data> data;
};

struct Node::Entry {
  const std::string& Name() const { return key.Text(); }

  Node key, value;
};

std::optional<double> ParseNumber(std::string_view text);
// "unknown sprite 'tre'; did you mean 'tree'?"
std::string UnknownName(std::string_view kind, std::string_view name, std::span<const std::string> known);

}  // namespace Engine
