/*
 * Links the names that content uses to component classes, keeping for each a way to its
 * description and a function that makes one.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/content/schema.h"

namespace Engine {

// The component classes that content can name.
class Registry {
 public:
  struct Class {
    // A function, so that TypeOf builds the description when first asked, not on Add.
    const TypeInfo& (*type)();
    std::unique_ptr<Component> (*make)();
  };

  template <class T>
  Registry& Add(std::string name) {
    // Adding a name again replaces its class.
    classes[std::move(name)] = {&TypeOf<T>,
                                []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }};
    return *this;
  }

  const Class& Require(std::string_view name, const Node& where) const;
  const std::map<std::string, Class, std::less<>>& Classes() const { return classes; }

 private:
  std::map<std::string, Class, std::less<>> classes;
};

}  // namespace Engine
