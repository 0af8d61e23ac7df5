#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Routes {

// Runs `work` in a copy of the process and returns the list that it made. The game is deterministic and its
// save is in memory, so this is a snapshot to come back to: whatever `work` does to the game is undone.
template <class Work>
auto ListFromFork(Work work) {
  using List = std::invoke_result_t<Work>;
  using Item = typename List::value_type;
  static_assert(std::is_trivially_copyable_v<Item>);

  std::fflush(nullptr);
  int ends[2];
  const pid_t child = pipe(ends) == 0 ? fork() : -1;
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child == 0) {
    try {
      const List list = work();
      std::FILE* results = fdopen(ends[1], "w");
      for (const Item& item : list) std::fwrite(&item, sizeof item, 1, results);
      _exit(std::fflush(nullptr));
    } catch (const std::exception& failure) {
      std::fprintf(stderr, "%s\n", failure.what());
      _exit(1);
    }
  }

  close(ends[1]);
  std::FILE* results = fdopen(ends[0], "r");
  List list;
  for (Item item; std::fread(&item, sizeof item, 1, results) == 1;) list.push_back(item);
  std::fclose(results);
  int status = 0;
  if (waitpid(child, &status, 0) < 0 || status != 0) throw std::runtime_error("the game failed in a trial");
  return list;
}

template <class Work>
std::invoke_result_t<Work> FromFork(Work work) {
  return ListFromFork([&] { return std::vector{work()}; }).at(0);
}

}  // namespace Routes
