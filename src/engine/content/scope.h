#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/content/node.h"

namespace Engine {

// The named values that a piece of content can refer to with `$`.
class Scope {
 public:
  explicit Scope(const Scope* outer = nullptr) : outer(outer) {}

  void Set(std::string name, Node value) { values.emplace_back(std::move(name), std::move(value)); }
  const Node& Lookup(std::string_view name, const Node& where) const;
  // Fills in the values and works out arithmetic, and in lists also `if`, `repeat`, `each` and `yield`.
  Node Expand(const Node& node) const;

 private:
  Node ExpandText(const Node& node) const;
  std::string Interpolate(std::string_view text, const Node& where) const;
  void ExpandItem(const Node& item, std::vector<Node>& out) const;
  void KeepIfWanted(const Node& item, std::vector<Node>& out) const;

  const Scope* outer;
  std::vector<std::pair<std::string, Node>> values;
};

}  // namespace Engine
