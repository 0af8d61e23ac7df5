#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/node.h"

namespace Engine {

// A file under content/animations/, checked and ready to play. It is shared by all who play it, and knows
// objects only by name: a Rig ties it to them.
struct Animation {
  struct Key {
    std::optional<float> time;  // None for keys that are spread evenly.
    Node value;
  };

  struct Track {
    size_t channel;
    std::vector<Key> keys;
  };

  struct Event {
    float time;
    Node operation, argument;
  };

  struct State {
    std::string name;
    int hash = 0;
    float length = 1, blend = 0, speed = 1;
    std::optional<size_t> speedParameter;
    bool loop = false, smooth = true;
    std::vector<Track> tracks;
    std::vector<Event> events;
    std::map<std::string, size_t, std::less<>> variants;  // The states that lend it their tracks.
  };

  struct Parameter {
    std::string name;
    bool trigger;
  };

  struct Condition {
    enum class Test { Equal, Unequal, Less, Greater };

    bool Holds(float actual) const;

    size_t parameter;
    Test test;
    float value;
  };

  struct Transition {
    std::vector<size_t> from;  // Empty for any state but the target.
    size_t to;
    float after;
    std::vector<Condition> conditions;
  };

  // Reads it on first use; throws a ContentError when it is missing or broken.
  static std::shared_ptr<const Animation> Named(const Node& name);

  std::optional<size_t> FindParameter(std::string_view name) const;
  size_t RequireState(const Node& name) const;

  std::vector<Parameter> parameters;
  std::vector<Node> channels;  // Every "path.property" that some state drives.
  std::vector<State> states;
  std::vector<Transition> transitions;
  bool nearViewOnly = false, realTime = false;
};

}  // namespace Engine
