#pragma once

#include <list>

#include "engine/base/services.h"

namespace Engine {

// A member that keeps its owner on the world's list of every T, oldest first, for as long as it exists.
template <class T>
class Roster {
 public:
  explicit Roster(T* owner) : place(Members().insert(Members().end(), owner)) {}
  Roster(const Roster&) = delete;
  Roster& operator=(const Roster&) = delete;
  ~Roster() { Members().erase(place); }

  static const std::list<T*>& All() { return Members(); }

 private:
  static std::list<T*>& Members() { return Use<std::list<T*>>(); }

  typename std::list<T*>::iterator place;
};

}  // namespace Engine
