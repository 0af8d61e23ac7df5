/*
 * Turns an animation document, with those it extends, into a checked Animation whose states,
 * parameters and channels refer to one another by index. Named looks in the cache first and runs a
 * Loader on a miss. The Loader works in passes over its animation and definitions: it declares the
 * names, base document first, then reads transitions and states, which need those names, and at
 * last completes the variants from finished states. Unknown names and bad values fail at the node
 * where they stand.
 */
#include "engine/animation/animation.h"

#include <sstream>

#include "engine/animation/animator.h"
#include "engine/content/library.h"
#include "engine/content/scope.h"

namespace Engine {
namespace {

using Test = Animation::Condition::Test;

struct AnimationCache : std::map<std::string, std::shared_ptr<const Animation>> {};

template <class Named>
size_t RequireIndex(const std::vector<Named>& list, std::string_view kind, std::string_view name,
                    const Node& where) {
  std::vector<std::string> known;
  for (const Named& entry : list) {
    // One name is pushed for each entry passed, so the size is this entry's index.
    if (entry.name == name) return known.size();
    known.push_back(entry.name);
  }
  where.FailUnknown(kind, name, known);
}

std::vector<Node> OneOrMany(const Node& node) {
  return node.IsText() ? std::vector{node} : std::vector<Node>(node.Items().begin(), node.Items().end());
}

class Loader {
 public:
  Animation Load(const Node& name) {
    std::vector<Node> documents;  // The base first.
    for (Node next = name; !next.IsNull(); next = documents.front()["extends"]) {
      // A chain of up to nine documents passes; one that extends itself, directly or through
      // others, would otherwise loop for ever.
      if (documents.size() > 8) next.Fail("this extends itself");
      documents.insert(documents.begin(),
                       Scope().Expand(Content().DocumentOfKind("animation", next.Text(), next)));
    }
    for (const Node& document : documents) Declare(document);
    if (animation.states.empty()) documents.back().Fail("expected at least one state");

    // The animator takes the first transition that holds, so the most derived document goes first
    // and its transitions win over the base's. Those made from "next" are added by ReadState and
    // come after all of these.
    for (auto document = documents.rbegin(); document != documents.rend(); ++document) {
      const Node transitions = (*document)["transitions"];
      for (const Node& transition : transitions.Items()) ReadTransition(transition);
    }
    for (size_t i = 0; i < definitions.size(); ++i) ReadState(i);
    for (size_t i = 0; i < definitions.size(); ++i) CompleteVariant(i);
    // The move empties the member, so a Loader serves for one Load.
    return std::move(animation);
  }

 private:
  void Declare(const Node& document) {
    document.AllowKeys({"extends", "parameters", "states", "transitions", "nearViewOnly", "realTime"});
    if (const Node* flag = document.Find("nearViewOnly")) animation.nearViewOnly = flag->Flag();
    if (const Node* flag = document.Find("realTime")) animation.realTime = flag->Flag();
    const Node parameters = document["parameters"], states = document["states"];
    for (const auto& [name, kind] : parameters.Entries()) {
      const std::vector<std::string> kinds{"bool", "int", "float", "trigger"};
      if (std::ranges::find(kinds, kind.Text()) == kinds.end()) kind.FailUnknown("kind", kind.Text(), kinds);
      animation.parameters.push_back({name.Text(), kind.Text() == "trigger"});
    }
    for (const auto& [name, definition] : states.Entries()) {
      const auto inherited = std::ranges::find(animation.states, name.Text(), &Animation::State::name);
      if (inherited != animation.states.end()) {
        // A redefined state keeps its index but loses the whole inherited definition, not just the
        // keys given anew. The state at 0, where an animator starts by default, thus stays the one
        // that the base declared first.
        definitions[static_cast<size_t>(inherited - animation.states.begin())] = definition;
      } else {
        animation.states.push_back({name.Text(), Animator::Hash(name.Text())});
        definitions.push_back(definition);
      }
    }
  }

  void ReadState(size_t index) {
    const Node& definition = definitions[index];
    Animation::State& state = animation.states[index];
    definition.AllowKeys({"length", "loop", "blend", "speed", "ease", "tracks", "events", "next"});
    // Read before the events, whose times are checked against it.
    if (const Node* length = definition.Find("length"))
      Positive::Check(*length, state.length = length->Number());
    if (const Node* loop = definition.Find("loop")) state.loop = loop->Flag();
    if (const Node* blend = definition.Find("blend")) state.blend = blend->Number();
    if (const Node* ease = definition.Find("ease")) {
      state.smooth = ease->Text() == "smooth";
      if (!state.smooth && ease->Text() != "linear") ease->Fail("expected smooth or linear");
    }
    // A number is a fixed speed; other text names the parameter that gives the speed while the
    // state plays.
    if (const Node* speed = definition.Find("speed"); speed && ParseNumber(speed->Text())) {
      state.speed = speed->Number();
    } else if (speed) {
      state.speedParameter = RequireIndex(animation.parameters, "parameter", speed->Text(), *speed);
    }
    if (const Node* next = definition.Find("next")) {
      // An after of 1 waits for one full pass of the clip; with no conditions, nothing else holds
      // the transition back.
      animation.transitions.push_back({{index}, animation.RequireState(*next), 1, {}});
    }

    const Node tracks = definition["tracks"], events = definition["events"];
    for (const auto& [target, keys] : tracks.Entries())
      state.tracks.push_back({ChannelOf(target), ReadKeys(keys)});
    for (const auto& [time, what] : events.Entries()) {
      if (time.Number() < 0 || time.Number() > state.length) time.Fail("expected a time within the clip");
      // A map is one call with an optional argument, text is one call without, and a list may mix
      // both.
      for (const Node& call : what.IsMap() ? std::vector{what} : OneOrMany(what)) {
        state.events.push_back(call.IsMap()
                                   ? Animation::Event{time.Number(), call.Require("call"), call["with"]}
                                   : Animation::Event{time.Number(), call, {}});
      }
    }
    // Events are sent in list order; a stable sort keeps those of equal time as the file has them.
    std::ranges::stable_sort(state.events, {}, &Animation::Event::time);
  }

  // "Run@board" takes its timing, and the tracks that it lacks, from "Run".
  void CompleteVariant(size_t index) {
    Animation::State& variant = animation.states[index];
    const size_t split = variant.name.find('@');
    if (split == std::string::npos) return;
    // ReadState lets more keys through, but a variant may set tracks alone, since its timing is
    // overwritten below.
    definitions[index].AllowKeys({"tracks"});
    Animation::State& plain = animation.states[RequireIndex(
        animation.states, "state", variant.name.substr(0, split), definitions[index])];
    plain.variants[variant.name.substr(split + 1)] = index;
    variant.length = plain.length;
    variant.blend = plain.blend;
    variant.loop = plain.loop;
    variant.smooth = plain.smooth;
    // A track of the variant's own replaces the plain one of the same channel. Events are not
    // copied: the animator stays in the plain state and sends that one's.
    for (const Animation::Track& track : plain.tracks) {
      if (std::ranges::count(variant.tracks, track.channel, &Animation::Track::channel) == 0)
        variant.tracks.push_back(track);
    }
  }

  size_t ChannelOf(const Node& target) {
    auto& channels = animation.channels;
    const auto index =
        static_cast<size_t>(std::ranges::find(channels, target.Text(), &Node::Text) - channels.begin());
    if (index == channels.size()) channels.push_back(target);
    return index;
  }

  static std::vector<Animation::Key> ReadKeys(const Node& track) {
    std::vector<Animation::Key> keys;
    if (track.IsMap()) {
      for (const auto& [time, value] : track.Entries()) {
        if (!keys.empty() && time.Number() <= keys.back().time) time.Fail("expected keys in order of time");
        keys.push_back({time.Number(), value});
      }
    } else {
      for (const Node& value : OneOrMany(track)) keys.push_back({std::nullopt, value});
    }
    if (keys.empty()) track.Fail("expected at least one key");
    return keys;
  }

  void ReadTransition(const Node& node) {
    node.AllowKeys({"from", "to", "when", "after"});
    const Node* after = node.Find("after");
    Animation::Transition transition{
        {}, animation.RequireState(node.Require("to")), after ? after->Number() : 0, {}};
    for (const Node& from : OneOrMany(node["from"])) transition.from.push_back(animation.RequireState(from));
    for (const Node& condition : OneOrMany(node["when"]))
      transition.conditions.push_back(ReadCondition(condition));
    animation.transitions.push_back(std::move(transition));
  }

  // "grounded" becomes unequal to 0, "not grounded" equal to 0, and "speed > 3" a Greater test
  // against 3. The words must be parted by spaces: "speed>3" would be looked up as one parameter
  // name.
  Animation::Condition ReadCondition(const Node& node) const {
    static const std::map<std::string, Test> TESTS = {
        {"==", Test::Equal}, {"!=", Test::Unequal}, {"<", Test::Less}, {">", Test::Greater}};
    std::string first, second, third;
    std::istringstream(node.Text()) >> first >> second >> third;
    const bool negated = first == "not";
    const size_t parameter = RequireIndex(animation.parameters, "parameter", negated ? second : first, node);
    if (negated || second.empty()) return {parameter, negated ? Test::Equal : Test::Unequal, 0};
    if (!TESTS.contains(second)) node.Fail("expected ==, !=, < or >");
    return {parameter, TESTS.at(second), node.WithText(third).Number()};
  }

  Animation animation;
  std::vector<Node> definitions;
};

}  // namespace

bool Animation::Condition::Holds(float actual) const {
  if (test == Test::Less) return actual < value;
  if (test == Test::Greater) return actual > value;
  // For Unequal the right side is false, so it holds just when the values differ.
  return (actual == value) == (test == Test::Equal);
}

std::shared_ptr<const Animation> Animation::Named(const Node& name) {
  // A reference into the map, so the result is stored in place. When Load throws, the entry stays
  // null and the next call tries again.
  auto& cached = Use<AnimationCache>()[name.Text()];
  if (!cached) cached = std::make_shared<const Animation>(Loader().Load(name));
  return cached;
}

std::optional<size_t> Animation::FindParameter(std::string_view name) const {
  const auto found = std::ranges::find(parameters, name, &Parameter::name);
  return found == parameters.end() ? std::nullopt : std::optional<size_t>(found - parameters.begin());
}

size_t Animation::RequireState(const Node& name) const {
  return RequireIndex(states, "state", name.Text(), name);
}

}  // namespace Engine
