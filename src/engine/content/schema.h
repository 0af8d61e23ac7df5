#pragma once

#include <type_traits>

#include "engine/content/decode.h"
#include "engine/scene/routine.h"

namespace Engine {

// Limits for Schema::Field(), which refuse a scene value that would divide by zero or overrun a list.
struct Positive {
  static void Check(const Node& node, auto value) {
    if (value <= 0) node.Fail("expected a number above 0");
  }
};

struct NotNegative {
  static void Check(const Node& node, auto value) {
    if (value < 0) node.Fail("expected a number of 0 or more");
  }
};

struct NotZero {
  static void Check(const Node& node, auto value) {
    if (value == 0) node.Fail("expected a number other than 0");
  }
};

// The list, made by a class's static Describe(), of the values that content may set on it and the operations
// that it may call. A class without a Describe() of its own has its base's.
template <class T>
class Schema {
 public:
  explicit Schema(TypeInfo& info) : info(info) {}

  // Takes over all that a base class describes.
  template <class Base>
  Schema& Inherit() {
    info.Inherit(TypeOf<Base>(),
                 [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); });
    return *this;
  }

  template <class Value, class Owner>
  Schema& Field(std::string_view name, Value Owner::*member) {
    info.fields.push_back({name, &typeid(Value),
                           [member](void* self) { return &(static_cast<T*>(self)->*member); },
                           &ReadValue<Value>, nullptr});
    return *this;
  }

  // Field("speed", &Mover::speed, Engine::Positive())
  template <class Value, class Owner, class Limit>
  Schema& Field(std::string_view name, Value Owner::*member, Limit) {
    Field(name, member);
    info.fields.back().check = [](const Node& node, const void* field) {
      Limit::Check(node, *static_cast<const Value*>(field));
    };
    return *this;
  }

  // Something that must hold once all fields and links are set, or the scene is refused with `problem`.
  Schema& Rule(std::string_view problem, bool (*holds)(const T&)) {
    info.rules.push_back(
        {problem, [holds](const void* self) { return holds(*static_cast<const T*>(self)); }});
    return *this;
  }

  // An operation takes no argument, or one of any kind that a field can be. One that returns a routine is
  // run.
  template <class Result, class Owner, class... Argument>
  Schema& Operation(std::string_view name, Result (Owner::*operation)(Argument...)) {
    return AddOperation<Result, std::decay_t<Argument>...>(name, operation);
  }

  template <class Result, class Owner, class... Argument>
  Schema& Operation(std::string_view name, Result (Owner::*operation)(Argument...) const) {
    return AddOperation<Result, std::decay_t<Argument>...>(name, operation);
  }

  template <class Result, class... Argument>
  Schema& Operation(std::string_view name, Result (*operation)(Argument...)) {
    return AddOperation<Result, std::decay_t<Argument>...>(
        name, [operation](T*, auto... value) { return operation(value...); });
  }

  // Classes with a lower order wake, start and update first. Most are at 0, and the engine's own below -100.
  Schema& Order(int order) {
    info.order = order;
    return *this;
  }

 private:
  template <class Value>
  static void ReadValue(const Node& node, void* field, Reader& reader) {
    Decode(node, *static_cast<Value*>(field), reader);
  }

  template <class Result, class... Argument, class Callable>
  Schema& AddOperation(std::string_view name, Callable operation) {
    static_assert(sizeof...(Argument) <= 1, "an operation that is called by name takes one argument at most");
    info.operations.push_back(
        {name,
         [operation](void* self, [[maybe_unused]] const Node& argument, [[maybe_unused]] Reader& reader) {
           T* target = static_cast<T*>(self);
           if (!target) {
             (Decoded<Argument>(argument, reader), ...);
           } else if constexpr (std::is_same_v<Result, Routine>) {
             StartRoutine(*target, std::invoke(operation, target, Decoded<Argument>(argument, reader)...));
           } else {
             std::invoke(operation, target, Decoded<Argument>(argument, reader)...);
           }
         }});
    return *this;
  }

  TypeInfo& info;
};

namespace Detail {

template <class T, class Describer>
void DescribeWith(Schema<T>& schema, void (*describe)(Schema<Describer>&)) {
  if constexpr (std::is_same_v<T, Describer>) {
    describe(schema);
  } else {
    schema.template Inherit<Describer>();
  }
}

}  // namespace Detail

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo INFO = [] {
    TypeInfo info;
    if constexpr (requires { &T::Describe; }) {
      Schema<T> schema(info);
      Detail::DescribeWith(schema, &T::Describe);
    }
    return info;
  }();
  return INFO;
}

}  // namespace Engine
