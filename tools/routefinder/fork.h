#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Routes {

// How many copies of the process work side by side.
inline constexpr size_t WORKERS = 4;

namespace Detail {

struct Child {
  pid_t id;
  std::FILE* results;
};

// Starts `work` in a copy of the process, which writes the list that it makes into a pipe.
template <class Work>
Child Spawn(Work work) {
  using List = std::invoke_result_t<Work>;
  static_assert(std::is_trivially_copyable_v<typename List::value_type>);

  std::fflush(nullptr);
  int ends[2];
  const pid_t child = pipe(ends) == 0 ? fork() : -1;
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child == 0) {
    close(ends[0]);
    try {
      const List list = work();
      std::FILE* results = fdopen(ends[1], "w");
      for (const auto& item : list) std::fwrite(&item, sizeof item, 1, results);
      _exit(std::fflush(nullptr));
    } catch (const std::exception& failure) {
      std::fprintf(stderr, "%s\n", failure.what());
      _exit(1);
    }
  }
  close(ends[1]);
  return {child, fdopen(ends[0], "r")};
}

template <class Item>
std::vector<Item> Gather(const Child& child) {
  std::vector<Item> list;
  for (Item item; std::fread(&item, sizeof item, 1, child.results) == 1;) list.push_back(item);
  std::fclose(child.results);
  int status = 0;
  if (waitpid(child.id, &status, 0) < 0 || status != 0)
    throw std::runtime_error("the game failed in a trial");
  return list;
}

}  // namespace Detail

// Runs `work` in a copy of the process and returns the list that it made. The game is deterministic and its
// save is in memory, so this is a snapshot to come back to: whatever `work` does to the game is undone.
template <class Work>
auto ListFromFork(Work work) {
  return Detail::Gather<typename std::invoke_result_t<Work>::value_type>(Detail::Spawn(work));
}

template <class Work>
std::invoke_result_t<Work> FromFork(Work work) {
  return ListFromFork([&] { return std::vector{work()}; }).at(0);
}

// Gives work(i) for each i below `count`, in order, from WORKERS copies of the process at once. Each piece
// of work starts from the same snapshot.
template <class Work>
auto ListFromForks(size_t count, Work work) {
  using Item = std::invoke_result_t<Work, size_t>;
  const size_t workers = std::min(count, WORKERS);
  std::vector<Detail::Child> children;
  for (size_t worker = 0; worker < workers; ++worker) {
    children.push_back(Detail::Spawn([&, worker] {
      std::vector<Item> share;
      for (size_t i = worker; i < count; i += workers) share.push_back(FromFork([&] { return work(i); }));
      return share;
    }));
  }
  std::vector<Item> all(count);
  for (size_t worker = 0; worker < workers; ++worker) {
    const std::vector<Item> share = Detail::Gather<Item>(children[worker]);
    for (size_t i = 0; i < share.size(); ++i) all.at(worker + i * workers) = share[i];
  }
  return all;
}

}  // namespace Routes
