#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/content/node.h"

namespace Engine {

class Component;
class SceneObject;
class Reader;

// What content may do with a class, as its Describe() lists it. `self` is always the whole object.
struct TypeInfo {
  using Address = std::function<void*(void* self)>;

  struct Field {
    std::string_view name;
    const std::type_info* type;
    Address address;
    void (*read)(const Node&, void* field, Reader&);
    void (*check)(const Node&, const void* field);  // May be null.
  };

  struct Operation {
    std::string_view name;
    // With a null `self` it only reads the argument, to check it.
    std::function<void(void* self, const Node& argument, Reader&)> call;
  };

  struct Rule {
    std::string_view problem;
    std::function<bool(const void* self)> holds;
  };

  const Field* FindField(std::string_view fieldName) const;
  const Field& RequireField(std::string_view fieldName, const Node& where) const;
  const Operation* FindOperation(std::string_view operationName) const;
  void ReadField(const Node::Entry& entry, void* self, Reader& reader) const;
  void CheckRules(const void* self, const Node& where) const;
  void Inherit(const TypeInfo& base, void* (*toBase)(void*));

  std::vector<Field> fields;
  std::vector<Operation> operations;
  std::vector<Rule> rules;
  int order = 0;
};

// What reading a value needs to know: whose it is, so that links can be followed.
class Reader {
 public:
  Reader(SceneObject* owner, std::span<SceneObject* const> roots) : owner(owner), roots(roots) {}

  SceneObject& Owner() const { return *owner; }
  SceneObject& Follow(const Node& link) const;

 private:
  SceneObject* owner;
  std::span<SceneObject* const> roots;
};

}  // namespace Engine
