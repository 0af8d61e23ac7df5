#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Playtest {

// The script is not in the language.
class MalformedScript : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A command could not do what it was asked to.
class CommandFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads one line of a script from left to right. Whatever is missing or left over is a MalformedScript.
class Words {
 public:
  // Drops the line's comment.
  explicit Words(std::string_view line);

  bool Empty() const { return rest.empty(); }
  std::string Word();
  int Count();
  float Number();
  // All that is left, spaces included.
  std::string Rest();
  void ExpectEnd() const;

 private:
  std::string_view rest;
};

}  // namespace Playtest
