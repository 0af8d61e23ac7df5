#pragma once

#include <map>
#include <utility>

namespace Backend {

// Keeps what was asked for in the last few pictures. References hold until the next `EndPicture`.
template <class Key, class Value>
class RecentCache {
 public:
  explicit RecentCache(int picturesKept) : picturesKept(picturesKept) {}

  Value& Get(const Key& key, auto make) {
    auto found = entries.find(key);
    if (found == entries.end()) found = entries.emplace(key, Entry{make(), 0}).first;
    found->second.age = 0;
    return found->second.value;
  }

  void EndPicture() {
    for (auto entry = entries.begin(); entry != entries.end();) {
      entry = ++entry->second.age > picturesKept ? entries.erase(entry) : std::next(entry);
    }
  }

 private:
  struct Entry {
    Value value;
    int age;
  };

  int picturesKept;
  std::map<Key, Entry> entries;
};

}  // namespace Backend
