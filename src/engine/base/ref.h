#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace Engine {

// Tells whether the thing it was taken from still exists. Counters are recycled but never freed.
struct Ticket {
  const uint32_t* counter = nullptr;
  uint32_t generation = 0;

  bool Valid() const { return counter && *counter == generation; }
};

// Base of everything that a Ref can point to.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  Ticket IssueTicket() const { return {counter, *counter}; }

 private:
  uint32_t* counter;
};

[[noreturn]] void ThrowAbsent();

// A weak handle. Once its target is destroyed it tests false, and using it ends the running callback with a
// logged error. T may be only forward-declared where the handle is declared, copied or tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target(target), ticket(target ? target->IssueTicket() : Ticket{}) {}
  Ref(T& target) : Ref(&target) {}
  // For an interface, which lives as long as the component that implements it.
  Ref(T* target, Ticket ticket) : target(target), ticket(ticket) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
      : target(other.Get()), ticket(other.ticket) {}

  T* Get() const { return ticket.Valid() ? target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!Get()) ThrowAbsent();
    return *target;
  }

  // The same target as another class or interface; absent when it is not one.
  template <class Other>
  Ref<Other> As() const {
    return {dynamic_cast<Other*>(Get()), ticket};
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class>
  friend class Ref;

  T* target = nullptr;
  Ticket ticket;
};

}  // namespace Engine
